/*
 * Maps the orientation manager's portrait answer to the scaler's layout; Start makes the first
 * call, and ApplyOrientation, registered by name, takes the later ones.
 */
#include "ui/OrientationLayoutSwitch.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/CanvasScaler.h"
#include "startup/GameOrientationManager.h"

namespace vekt {

void OrientationLayoutSwitch::Start() { ApplyOrientation(); }

void OrientationLayoutSwitch::ApplyOrientation() {
    const GameOrientationManager* manager = GameOrientationManager::Instance();
    auto* scaler = GetComponent<CanvasScaler>();
    // Returns before any write, so the scaler's layout keeps its earlier value.
    if (!manager || !scaler) return;
    scaler->layout = manager->IsPortrait() ? CanvasScaler::Layout::Portrait : CanvasScaler::Layout::Landscape;
}

VEKT_COMPONENT(OrientationLayoutSwitch) { t.Method("ApplyOrientation", &OrientationLayoutSwitch::ApplyOrientation); }

}  // namespace vekt
