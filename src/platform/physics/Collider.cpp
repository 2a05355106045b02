/*
 * Keeps a collider registered with the current physics world from waking to destruction.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

Rigidbody* Collider::attachedRigidbody() const {
    // The climb starts at the object itself, so its own body wins over a parent's.
    for (const GameObject* at = &gameObject(); at; at = at->parent()) {
        if (auto* body = at->GetComponent<Rigidbody>()) return body;
    }
    return nullptr;
}

void Collider::Awake() {
    if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Register(*this);
}

void Collider::OnDestroy() {
    // The world may already be gone here.
    if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Unregister(*this);
}

VEKT_COMPONENT(Collider) {
    t.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center).Field("material", &Collider::material);
}

}  // namespace vekt
