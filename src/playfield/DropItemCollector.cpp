#include "playfield/DropItemCollector.h"

#include "platform/physics/Collider.h"
#include "platform/render/LightBursts.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "playfield/DropItem.h"

namespace vekt {

void DropItemCollector::OnTriggerEnter(Collider& other) {
    DropItem* item = DropItem::OfBody(other);
    // An item already on its way out (taken by an overlapping collector in the same step) is not counted again.
    if (!item || item->gameObject().IsPendingDestroy()) return;
    if (RenderSystem* renderer = RenderSystem::Current()) {
        // A flash in the item's own colour where it was taken in.
        const auto* mesh = item->GetComponent<MeshRenderer>();
        const Color color = mesh && mesh->GetMaterial() ? mesh->GetMaterial()->color : Color{1, 1, 1, 1};
        renderer->Bursts().Emit(item->transform().position(), color);
    }
    Destroy(&item->gameObject());
    DropItemCollected.Invoke();
}

VEKT_COMPONENT(DropItemCollector) { t.Field("DropItemCollected", &DropItemCollector::DropItemCollected); }

}  // namespace vekt
