#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace vekt {

class GameObject;
class MenuPause;

/// Opens the pause menu when the window loses the focus during play, so a game left alone does not play on.
/// Play is when the pause button could be pressed: shown and under no other menu.
class PauseOnFocusLoss : public Component {
public:
    Ref<MenuPause> menuPause;
    Ref<GameObject> pauseButton;

    void Update() override;

private:
    bool focused_ = true;
};

}  // namespace vekt
