#pragma once

#include "platform/time/ClockStop.h"
#include "ui/MenuUserInterface.h"

namespace vekt {

class ShowBannerAds;
class Text;
class Toggle;

/// The pause menu: stops the game clock, shows the version and a ticking date and time.
class MenuPause : public MenuUserInterface {
public:
    void Start() override;
    void Update() override;
    void ShowMenu(bool tgt = true) override;

    Ref<ShowBannerAds> bannerPause;  ///< Resumed while the menu is shown.
    Ref<Text> txtVersion;
    Ref<Text> txtDateTime;
    Ref<Toggle> tglClearSavedLangPrefOnExit;  ///< Required: switched off at every opening.
    ClockStop clockStop;  ///< Held while the menu is shown.
};

}  // namespace vekt
