#pragma once

#include "platform/core/Vector3.h"

namespace vekt {

/// A rotation as a unit quaternion. Euler angles are degrees applied Z, then X, then Y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion Euler(const Vector3& degrees);
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) { return Euler(Vector3{xDeg, yDeg, zDeg}); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    /// Looks along forward with up as close to the given up as it can be.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    /// Normalised linear interpolation, the fraction clamped to [0, 1], along the shorter arc.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);

    /// Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(const Vector3& v) const;
    constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace vekt
