/*
 * Wires one level together by signals, so that the dropper, lamp and collector need not know each
 * other. Start subscribes the lamp to the dropper's three signals and re-raises drops and
 * collected items as the level's own signals. After that, control flows through those listeners,
 * while the other methods answer requests for a shake or for the camera position. A reference that
 * is not set merely leaves out its share of the wiring.
 */
#include "playfield/DropperContainerSet.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void DropperContainerSet::Start() {
    Dropper* d = dropper.Get();
    if (LampController* lamp = lampController.Get(); d && lamp) {
        d->Paused.AddListener(*lamp, [lamp] { lamp->SetPaused(); });
        d->Ready.AddListener(*lamp, [lamp] { lamp->SetReady(); });
        d->Dropped.AddListener(*lamp, [lamp] { lamp->SetOccupied(); });
    }
    // Added after the lamp, so at every drop the lamp shows first.
    if (d) d->Dropped.AddListener(*this, [this] { ItemDropped.Invoke(); });
    // Independent of the dropper, so collected items are reported even in a level without one.
    if (DropItemCollector* collector = dropItemCollector.Get()) {
        collector->DropItemCollected.AddListener(*this, [this] { ItemCollected.Invoke(); });
    }
}

bool DropperContainerSet::ShakeContainer() {
    ShakeController* shaker = shakeController.Get();
    return shaker && shaker->Shake(ShakeController::ShakeType::Random);
}

Vector3 DropperContainerSet::GetInitialCameraPosition() const {
    return initialCameraPosition ? initialCameraPosition->transform().position() : Vector3{};
}

VEKT_COMPONENT(DropperContainerSet) {
    t.Field("nameID", &DropperContainerSet::nameID)
        .Field("dropper", &DropperContainerSet::dropper)
        .Field("container", &DropperContainerSet::container)
        .Field("dropItemCollector", &DropperContainerSet::dropItemCollector)
        .Field("shakeController", &DropperContainerSet::shakeController)
        .Field("lampController", &DropperContainerSet::lampController)
        .Field("lookTarget", &DropperContainerSet::lookTarget)
        .Field("initialCameraPosition", &DropperContainerSet::initialCameraPosition)
        .Field("initialFOV", &DropperContainerSet::initialFOV)
        .Field("ItemDropped", &DropperContainerSet::ItemDropped)
        .Field("ItemCollected", &DropperContainerSet::ItemCollected)
        .Action("ShakeContainer", [](DropperContainerSet& set, const ArgValue&) { set.ShakeContainer(); });
}

}  // namespace vekt
