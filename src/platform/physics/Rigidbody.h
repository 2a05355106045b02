#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace vekt {

/// Makes its object (with the colliders on it and below it) one simulated body. The physics world writes the
/// body's pose to the transform after each step; moving the transform from code moves the body.
/// Scene fields: mass, isKinematic, useGravity, drag, angularDrag.
class Rigidbody : public Component {
public:
    float mass = 1.0f;          ///< Read before each step.
    bool isKinematic = false;   ///< Moved only through its transform, like a collider without a rigidbody.
    bool useGravity = true;
    float drag = 0.0f;          ///< Slowing of linear motion per second.
    float angularDrag = 0.05f;  ///< Slowing of rotation per second.

    void SetMass(float value) { mass = value; }
    float Mass() const { return mass; }
    /// World velocity after the last step, or as last set.
    Vector3 Velocity() const { return velocity_; }
    /// Takes effect before the next step.
    void SetVelocity(Vector3 v);
    /// Radians per second about the world axes.
    Vector3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 w);
    /// True once the world has put the body to sleep at rest; anything that touches or moves it wakes it.
    bool IsSleeping() const { return sleeping_; }
    /// A force in newtons that acts through the centre during the next step.
    void AddForce(Vector3 f) { force_ += f; }

    void Awake() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    Vector3 velocity_{};
    Vector3 angularVelocity_{};
    Vector3 force_{};
    bool velocitySet_ = false;
    bool angularVelocitySet_ = false;
    bool sleeping_ = false;
};

}  // namespace vekt
