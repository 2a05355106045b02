/*
 * Forwards a click to onClick while the button is interactable, and registers both for scene data.
 */
#include "platform/widgets/Button.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

VEKT_COMPONENT(Button) { t.Base<Selectable>().Field("onClick", &Button::onClick).Method("Click", &Button::Click); }

}  // namespace vekt
