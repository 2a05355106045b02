/*
 * Raises Overflow when a collider belonging to a drop item's body enters the trigger; other
 * colliders are ignored.
 */
#include "playfield/OverflowDetector.h"

#include "platform/physics/Collider.h"
#include "platform/scene/ComponentRegistry.h"
#include "playfield/DropItem.h"

namespace vekt {

void OverflowDetector::OnTriggerEnter(Collider& other) {
    if (DropItem::OfBody(other)) Overflow.Invoke();
}

VEKT_COMPONENT(OverflowDetector) { t.Field("Overflow", &OverflowDetector::Overflow); }

}  // namespace vekt
