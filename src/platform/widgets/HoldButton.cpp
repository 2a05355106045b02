#include "platform/widgets/HoldButton.h"

#include "platform/input/VirtualButtons.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void HoldButton::OnPointerDown() {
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

VEKT_COMPONENT(HoldButton) { t.Base<Selectable>().Field("buttonName", &HoldButton::buttonName); }

}  // namespace vekt
