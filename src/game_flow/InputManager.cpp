#include "game_flow/InputManager.h"

#include "game_flow/ReplayPlayer.h"
#include "game_flow/RudeRuruManager.h"
#include "platform/device/Device.h"
#include "platform/input/VirtualButtons.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "platform/widgets/EventSystem.h"
#include "startup/LocalizationManager.h"
#include "ui/MenuConfirmation.h"
#include "ui/MenuPause.h"

namespace vekt {

namespace {
// A hold-off runs out on the game clock, so it stands still while a menu has stopped the game.
void Tick(float& timer, bool& ready) {
    if (timer <= 0.0f) {
        ready = true;
    } else if (!ready) {
        timer -= Time::DeltaTime();
    }
}
}  // namespace

void InputManager::Awake() { active = this; }

void InputManager::Update() {
    // A game played back takes the recorded input only; the player's presses wait for its end.
    if (ReplayPlayer* player = ReplayPlayer::Active()) {
        if (RudeRuruManager* manager = rudeRuruManager.Get()) player->TakeInput(*manager);
        return;
    }
    UpdateTimers();
    if (VirtualButtons::GetButtonDown("Cancel")) PressCancel();
    if (VirtualButtons::GetButton("RudeRuru")) CheckRudeRuru();
    if (VirtualButtons::GetButton("ShakeBox")) CheckShakeBox();
}

// Cancel stands for the pause button during play and for Resume while the pause menu is open, so it does nothing
// while the dialog waits for an answer or while a page opened from the pause menu covers Resume.
void InputManager::PressCancel() {
    MenuPause* menu = menuPause.Get();
    if (!menu || IsDialogOpen()) return;
    if (!menu->IsShown()) {
        menu->ShowMenu(true);
    } else if (!EventSystem::IsCovered(menu->gameObject())) {
        menu->ShowMenu(false);
    }
}

bool InputManager::IsDialogOpen() const {
    const RudeRuruManager* manager = rudeRuruManager.Get();
    const MenuConfirmation* dialog = manager ? manager->menuConfirmation.Get() : nullptr;
    return dialog && dialog->IsShown();
}

void InputManager::UpdateTimers() {
    Tick(rudeRuruTimer, readyToDrop);
    Tick(shakeBoxTimer, readyToShake);
}

void InputManager::CheckRudeRuru() {
    if (!readyToDrop) return;
    if (RudeRuruManager* manager = rudeRuruManager.Get()) manager->RudeRuru();
    readyToDrop = false;
    rudeRuruTimer = rudeRuruHiatus;
}

void InputManager::CheckShakeBox() {
    if (!readyToShake) return;
    if (RudeRuruManager* manager = rudeRuruManager.Get()) manager->Shake();
    readyToShake = false;
    shakeBoxTimer = shakeBoxHiatus;
}

void InputManager::LeaveApp() {
    if (clearLangPrefOnExit) LocalizationManager::ClearLanguagePrefs();
    Device::Quit();
}

VEKT_COMPONENT(InputManager) {
    t.Field("rudeRuruManager", &InputManager::rudeRuruManager)
        .Field("rudeRuruHiatus", &InputManager::rudeRuruHiatus)
        .Field("shakeBoxHiatus", &InputManager::shakeBoxHiatus)
        .Field("menuPause", &InputManager::menuPause)
        .Method("SetClearSavedLangPrefOnExit", &InputManager::SetClearSavedLangPrefOnExit)
        .Method("Quit", &InputManager::Quit);
}

}  // namespace vekt
