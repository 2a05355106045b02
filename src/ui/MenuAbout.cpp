#include "ui/MenuAbout.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/ClockStop.h"

namespace vekt {

void MenuAbout::ShowMenu(bool tgt) {
    if (tgt == IsShown()) return;
    MenuUserInterface::ShowMenu(tgt);
    if (tgt) {
        ClockStop::Save(originalTimeScale);
    } else {
        ClockStop::RestoreIfSaved(originalTimeScale);
    }
}

VEKT_COMPONENT(MenuAbout) { t.Base<MenuUserInterface>(); }

}  // namespace vekt
