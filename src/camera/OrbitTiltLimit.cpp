#include "camera/OrbitTiltLimit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Quaternion.h"

namespace vekt {

namespace {
constexpr float kDegrees = 57.29578f;
// Below this share of world up in the picture's up, the picture counts as turned over.
constexpr float kLeastUpright = 0.02f;
}  // namespace

float OrbitTiltLimit::Excess(Vector3 pivotEuler, Vector3 followOffset) const {
    const Quaternion pivot = Quaternion::Euler(pivotEuler);
    const Vector3 fromTarget = pivot * followOffset;
    const float distance = fromTarget.Magnitude();
    if (distance <= 1e-6f) return 0.0f;
    const float elevation = std::asin(std::clamp(fromTarget.y / distance, -1.0f, 1.0f)) * kDegrees;
    float excess = std::max(minElevation - elevation, 0.0f) + std::max(elevation - maxElevation, 0.0f);
    // The camera looks at the target with the pivot's up: the picture's up is that, square to the view.
    const Vector3 forward = fromTarget / -distance;
    const Vector3 up = pivot * Vector3::Up();
    const Vector3 pictureUp = (up - forward * Vector3::Dot(up, forward)).Normalized();
    if (pictureUp.y < kLeastUpright) excess += 1.0f + (kLeastUpright - pictureUp.y);
    return excess;
}

float OrbitTiltLimit::Allowed(Vector3 pivotEuler, Vector3 followOffset, float degrees) const {
    auto excessAfter = [&](float by) {
        return Excess({pivotEuler.x + by, pivotEuler.y, pivotEuler.z}, followOffset);
    };
    const float now = excessAfter(0.0f);
    const float after = excessAfter(degrees);
    if (after <= 0.0f || after < now) return degrees;
    if (now > 0.0f) return 0.0f;
    // Inside now and outside after the whole tilt: the largest part that stays inside.
    float inside = 0.0f;
    float outside = 1.0f;
    for (int i = 0; i < 24; ++i) {
        const float mid = (inside + outside) / 2.0f;
        (excessAfter(degrees * mid) <= 0.0f ? inside : outside) = mid;
    }
    return degrees * inside;
}

}  // namespace vekt
