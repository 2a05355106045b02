/*
 * Turns a pointer press on a widget into a hold of the virtual button it names, kept until the
 * pointer is released or the widget is destroyed. The holding_ flag records that this widget made
 * the hold, so a release is passed on only for a hold that began here.
 */
#include "platform/widgets/HoldButton.h"

#include "platform/input/VirtualButtons.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Graphic.h"

namespace vekt {

void HoldButton::OnPointerDown() {
    // The base class runs first, so the pressed tint shows even when no name is set.
    Selectable::OnPointerDown();
    if (buttonName.empty()) return;
    VirtualButtons::SetHeld(buttonName, true);
    holding_ = true;
}

void HoldButton::OnPointerUp() {
    Selectable::OnPointerUp();
    if (!holding_) return;
    VirtualButtons::SetHeld(buttonName, false);
    holding_ = false;
}

// A button removed while held must not leave its name held for ever.
void HoldButton::OnDestroy() {
    if (holding_) VirtualButtons::SetHeld(buttonName, false);
    holding_ = false;
}

bool HoldButton::IsCovered(const std::string& name) {
    // Several buttons may share a name, and one that can be pressed is enough.
    bool drawn = false;
    bool pressable = false;
    Canvas::ForEachDrawnGraphic([&](Graphic& graphic) {
        const auto* button = graphic.gameObject().GetComponent<HoldButton>();
        if (!button || button->buttonName != name) return;
        drawn = true;
        if (button->IsInteractable() && !EventSystem::IsCovered(button->gameObject())) pressable = true;
    });
    return drawn && !pressable;
}

VEKT_COMPONENT(HoldButton) { t.Base<Selectable>().Field("buttonName", &HoldButton::buttonName); }

}  // namespace vekt
