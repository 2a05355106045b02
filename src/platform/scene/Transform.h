#pragma once

#include "platform/core/Matrix4.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace vekt {

/// Placement of a game object: local values stored, world values derived through the parents.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    /// World scale along the object's own axes (exact without skew).
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Matrix4 LocalToWorld() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 Forward() const { return rotation() * Vector3::Forward(); }
    Vector3 Up() const { return rotation() * Vector3::Up(); }
    Vector3 Right() const { return rotation() * Vector3::Right(); }
    void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }
    void LookAt(const Vector3& worldTarget, const Vector3& up = Vector3::Up());

    Transform* parent() const;
    /// Re-parents; keeps the world placement unless told otherwise.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& path) const;

    /// Counts every change of the placement of this object or a parent, so others can tell it moved.
    unsigned long long ChangeStamp() const;

private:
    static constexpr unsigned long long kNotDerived = ~0ull;
    void Touched();
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    unsigned long long stamp_ = 0;
    // World values as last derived, good while ChangeStamp() still reads as it did then: physics reads the
    // placement of every part of a moving body each step, and deriving it multiplies down every parent.
    mutable Matrix4 localToWorld_{};
    mutable Quaternion rotation_{};
    mutable unsigned long long localToWorldStamp_ = kNotDerived;
    mutable unsigned long long rotationStamp_ = kNotDerived;
};

}  // namespace vekt
