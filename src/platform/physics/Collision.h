#pragma once

#include <vector>

#include "platform/core/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace vekt {

class Collider;

/// One point where two bodies touch.
struct ContactPoint {
    Vector3 point;   ///< World position.
    Vector3 normal;  ///< Points from the other body towards the one receiving the report.
};

/// The beginning of a contact, as reported to one of the two bodies.
struct Collision {
    Vector3 relativeVelocity;             ///< Velocity of the other body at the contact relative to this one, before the step.
    std::vector<ContactPoint> contacts;
    Ref<Collider> collider;               ///< The other body's collider that was hit.
    Ref<GameObject> gameObject;           ///< The other body's object (its rigidbody's object in a compound).
};

}  // namespace vekt
