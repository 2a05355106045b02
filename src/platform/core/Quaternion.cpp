/*
 * Implements rotations as quaternions: building them from angles or directions, combining,
 * blending and turning them back into Euler angles. Euler and EulerAngles share the order qy * qx
 * * qz, so a change to one must be matched in the other. A quaternion and its negation are the
 * same rotation, which is why the blends and Angle look at the sign of the dot product.
 */
#include "platform/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vekt {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float WrapDegrees(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    if (r >= 360.0f) r = 0.0f;
    return r;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    // A quaternion stores half the angle: 90 degrees about (0, 1, 0) gives y = w = 0.7071.
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(const Vector3& degrees) {
    const Quaternion qx = AngleAxis(degrees.x, Vector3::Right());
    const Quaternion qy = AngleAxis(degrees.y, Vector3::Up());
    const Quaternion qz = AngleAxis(degrees.z, Vector3::Forward());
    // The rightmost factor acts on a vector first.
    return qy * qx * qz;
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives the same result as q * v * q^-1 with two cross products, but only for a unit quaternion.
Vector3 Quaternion::operator*(const Vector3& v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix entries of q = qy * qx * qz; m[row][col].
    const Quaternion q = Normalized();
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // cos(x) read from the matrix directly: near the poles it is far more exact than one from asin.
    const float cx = std::sqrt(m02 * m02 + m22 * m22);
    // m12 is -sin(x) and cx is not negative, so x comes out between -90 and 90 before wrapping; a
    // pitch of -30 is returned as 330.
    const float ex = std::atan2(-m12, cx);
    float ey;
    float ez;
    // Near the poles yaw and roll turn about one axis; below this cos(x) their split is lost in rounding.
    if (cx > 5e-4f) {
        const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        // With x at 90 only yaw minus roll can be recovered, so Euler angles (90, 50, 20) come
        // back as (90, 30, 0), which is the same rotation.
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Negating b when the dot product is negative keeps its rotation but takes the shorter way
    // round.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const Quaternion r{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                       a.w + (b.w * sign - a.w) * t};
    return r.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = Dot(a, b);
    Quaternion bb = b;
    if (d < 0.0f) {
        d = -d;
        bb = {-b.x, -b.y, -b.z, -b.w};
    }
    // Nearly equal rotations make sin(theta) tiny and the division below inexact; over so small an
    // arc the straight blend is almost the same.
    if (d > 0.9995f) return Lerp(a, bb, t);
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + bb.x * wb, a.y * wa + bb.y * wb, a.z * wa + bb.z * wb, a.w * wa + bb.w * wb}
        .Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as equal, and the cap at 1 keeps rounding from pushing
    // acos outside its domain.
    const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < 1e-12f) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    // When up is parallel to f the cross product vanishes and gives no right-hand direction, so
    // another axis stands in for up.
    if (r.SqrMagnitude() < 1e-12f) r = Vector3::Cross(Vector3::Forward(), f);
    r = r.Normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch solves for a component that is well away from zero, since the others are divided
    // by s, four times that component. Identity has trace 3, so s = 4 and w = 1; a half turn about
    // y has trace -1 and takes the u.y branch, with s = 4 and y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

}  // namespace vekt
