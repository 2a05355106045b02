/*
 * Registers the controls menu as a component on its menu base.
 */
#include "ui/MenuControls.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

VEKT_COMPONENT(MenuControls) { t.Base<MenuUserInterface>(); }

}  // namespace vekt
