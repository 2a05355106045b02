/*
 * Keeps velocities on the component as plain values and joins the current PhysicsWorld on waking,
 * leaving it on removal.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

// The flag marks the value as set from code, even when it equals the old velocity or is zero.
void Rigidbody::SetVelocity(Vector3 v) {
    velocity_ = v;
    velocitySet_ = true;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    angularVelocity_ = w;
    angularVelocitySet_ = true;
}

void Rigidbody::Awake() {
    if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Register(*this);
}

void Rigidbody::OnDestroy() {
    if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Unregister(*this);
}

VEKT_COMPONENT(Rigidbody) {
    t.Field("mass", &Rigidbody::mass)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag);
}

}  // namespace vekt
