#include "playfield/DropItemCollector.h"

#include "platform/physics/Collider.h"
#include "platform/scene/ComponentRegistry.h"
#include "playfield/DropItem.h"

namespace vekt {

void DropItemCollector::OnTriggerEnter(Collider& other) {
    DropItem* item = DropItem::OfBody(other);
    // An item already on its way out (taken by an overlapping collector in the same step) is not counted again.
    if (!item || item->gameObject().IsPendingDestroy()) return;
    Destroy(&item->gameObject());
    DropItemCollected.Invoke();
}

VEKT_COMPONENT(DropItemCollector) { t.Field("DropItemCollected", &DropItemCollector::DropItemCollected); }

}  // namespace vekt
