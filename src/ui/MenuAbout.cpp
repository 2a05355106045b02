/*
 * Pairs each taking of the clock stop with one release by ignoring calls that change nothing.
 */
#include "ui/MenuAbout.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void MenuAbout::ShowMenu(bool tgt) {
    if (tgt == IsShown()) return;
    MenuUserInterface::ShowMenu(tgt);
    if (tgt) {
        clockStop.Take();
    } else {
        clockStop.Release();
    }
}

VEKT_COMPONENT(MenuAbout) { t.Base<MenuUserInterface>(); }

}  // namespace vekt
