/*
 * Swaps the material on the lamp's renderer to show one of three states. The setters each pass
 * their own material to Show and keep no record of the state, so the latest call with a material
 * decides what is seen.
 */
#include "playfield/LampController.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

namespace {
void Show(const Component& lamp, const std::shared_ptr<const Material>& material) {
    // An unassigned material leaves the lamp as an earlier call set it.
    if (!material) return;
    if (auto* renderer = lamp.GetComponent<MeshRenderer>()) renderer->SetMaterial(material);
}
}  // namespace

void LampController::SetReady() { Show(*this, readyMaterial); }
void LampController::SetPaused() { Show(*this, pausedMaterial); }
void LampController::SetOccupied() { Show(*this, occupiedMaterial); }

VEKT_COMPONENT(LampController) {
    t.Field("readyMaterial", &LampController::readyMaterial)
        .Field("pausedMaterial", &LampController::pausedMaterial)
        .Field("occupiedMaterial", &LampController::occupiedMaterial)
        .Method("SetReady", &LampController::SetReady)
        .Method("SetPaused", &LampController::SetPaused)
        .Method("SetOccupied", &LampController::SetOccupied);
}

}  // namespace vekt
