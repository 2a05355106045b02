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

    void Update() override;

    void SetClearSavedLangPrefOnExit(bool value) { clearLangPrefOnExit = value; }
    bool ClearSavedLangPrefOnExit() const { return clearLangPrefOnExit; }
    /// Leaves the application.
    void Quit() { LeaveApp(); }

private:
    void PressCancel();
    bool IsDialogOpen() const;
    void UpdateTimers();
    void CheckRudeRuru();
    void CheckShakeBox();
    void LeaveApp();

    bool clearLangPrefOnExit = false;
    float rudeRuruTimer = 0.0f;
    float shakeBoxTimer = 0.0f;
    bool readyToDrop = true;
    bool readyToShake = true;
};

}  // namespace vekt
