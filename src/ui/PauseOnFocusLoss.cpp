/*
 * Polls the window focus on each update and opens the pause menu on the step from focused to
 * unfocused.
 */
#include "ui/PauseOnFocusLoss.h"

#include "platform/device/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/EventSystem.h"
#include "ui/MenuPause.h"

namespace vekt {

void PauseOnFocusLoss::Update() {
    const bool focused = Screen::HasFocus();
    const bool lost = focused_ && !focused;
    // Stored before the returns below, so one loss is acted on once: a loss under another menu is
    // dropped, not kept until that menu closes.
    focused_ = focused;
    if (!lost) return;
    MenuPause* menu = menuPause.Get();
    GameObject* button = pauseButton.Get();
    if (!menu || menu->IsShown() || !button || !button->activeInHierarchy() || EventSystem::IsCovered(*button)) return;
    menu->ShowMenu(true);
}

VEKT_COMPONENT(PauseOnFocusLoss) {
    t.Field("menuPause", &PauseOnFocusLoss::menuPause).Field("pauseButton", &PauseOnFocusLoss::pauseButton);
}

}  // namespace vekt
