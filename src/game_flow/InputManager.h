#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace vekt {

class MenuPause;
class RudeRuruManager;

/// Turns the "RudeRuru" and "ShakeBox" buttons into drops and shakes, each at most once per hold-off while held,
/// opens or closes the pause menu at each fresh press of "Cancel" and quits on request.
class InputManager : public Component {
public:
    Ref<RudeRuruManager> rudeRuruManager;  ///< Receiver of the actions.
    float rudeRuruHiatus = 0.5f;           ///< Game-clock seconds between two drop requests.
    float shakeBoxHiatus = 0.5f;           ///< Game-clock seconds between two shake requests.
    Ref<MenuPause> menuPause;

    void Awake() override;
    void Update() override;
    /// The input of the scene in play, for the interface that shows its hold-offs; absent outside the game.
    static InputManager* Active() { return active.Get(); }

    void SetClearSavedLangPrefOnExit(bool value) { clearLangPrefOnExit = value; }
    bool ClearSavedLangPrefOnExit() const { return clearLangPrefOnExit; }
    /// Share of the drop or shake hold-off still to run, 1 just after a press and 0 when a press would be taken.
    float DropHoldOff() const { return Share(readyToDrop, rudeRuruTimer, rudeRuruHiatus); }
    float ShakeHoldOff() const { return Share(readyToShake, shakeBoxTimer, shakeBoxHiatus); }
    /// Leaves the application.
    void Quit() { LeaveApp(); }

private:
    static float Share(bool ready, float timer, float hiatus) {
        return ready || hiatus <= 0.0f ? 0.0f : (timer <= 0.0f ? 0.0f : (timer >= hiatus ? 1.0f : timer / hiatus));
    }
    void PressCancel();
    bool IsDialogOpen() const;
    void UpdateTimers();
    void CheckRudeRuru();
    void CheckShakeBox();
    void LeaveApp();

    static inline Ref<InputManager> active;
    bool clearLangPrefOnExit = false;
    float rudeRuruTimer = 0.0f;
    float shakeBoxTimer = 0.0f;
    bool readyToDrop = true;
    bool readyToShake = true;
};

}  // namespace vekt
