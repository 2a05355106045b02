#include "platform/render/Frustum.h"

#include <cmath>

namespace vekt {

Frustum::Frustum(const Matrix4& m) {
    // Each plane is the last row of the matrix plus or minus one of the others (clip space -w <= x,y,z <= w).
    for (int i = 0; i < 3; ++i) {
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            float* plane = planes_[i * 2 + side];
            for (int col = 0; col < 4; ++col) plane[col] = m[col][3] + sign * m[col][i];
            const float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            for (int k = 0; k < 4; ++k) plane[k] /= length;
        }
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const auto& p : planes_) {
        const float distance = p[0] * box.center.x + p[1] * box.center.y + p[2] * box.center.z + p[3];
        const float reach =
            std::fabs(p[0]) * box.extents.x + std::fabs(p[1]) * box.extents.y + std::fabs(p[2]) * box.extents.z;
        if (distance + reach < 0.0f) return false;
    }
    return true;
}

}  // namespace vekt
