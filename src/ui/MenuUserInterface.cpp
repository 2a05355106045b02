/*
 * Switches a menu's game object on or off and keeps no state beside it, so activating the object
 * by other means also counts as showing it.
 */
#include "ui/MenuUserInterface.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void MenuUserInterface::ShowMenu(bool tgt) { gameObject().SetActive(tgt); }

bool MenuUserInterface::IsShown() const { return gameObject().activeSelf(); }

VEKT_COMPONENT(MenuUserInterface) { t.Method("ShowMenu", &MenuUserInterface::ShowMenu, true); }

}  // namespace vekt
