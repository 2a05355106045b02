#pragma once

#include <memory>

#include "platform/scene/Signal.h"
#include "platform/time/ClockStop.h"
#include "ui/MenuUserInterface.h"

namespace vekt {

class AudioClip;
class AudioSource;

/// The level picker opened from the game type menu; its buttons pass their level index.
class MenuSelectScene : public MenuUserInterface {
public:
    void Awake() override;
    void ShowMenu(bool tgt = true) override;
    void SetSelectedLevel(int value);
    int GetSelectedLevel() const { return selectedLevel; }

    std::shared_ptr<const AudioClip> showMenuSound;
    Signal<> LevelSelected;
    ClockStop clockStop;  ///< Held while the menu is shown.
    int selectedLevel = -1;
    Ref<AudioSource> audsrc;
};

}  // namespace vekt
