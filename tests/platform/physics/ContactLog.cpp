/*
 * Appends each contact or trigger report to the log under the other object's name, left empty when
 * the collision holds no collider.
 */
#include "ContactLog.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void ContactLog::OnCollisionEnter(const Collision& collision) {
    collisions.push_back({collision.collider ? collision.collider->gameObject().name : "", collision});
}

void ContactLog::OnTriggerEnter(Collider& other) { triggers.push_back(other.gameObject().name); }

VEKT_COMPONENT(ContactLog) {}

}  // namespace vekt
