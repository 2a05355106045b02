/*
 * Drives a pause panel: the version text is written once at start, the date and time on each
 * update, and a change of visibility switches the banner, the language toggle and the clock hold
 * together.
 */
#include "ui/MenuPause.h"

#include "ads/ShowBannerAds.h"
#include "platform/core/WallClock.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace vekt {

void MenuPause::Start() {
    if (Text* text = txtVersion.Get()) text->SetText(Device::Version());
}

void MenuPause::Update() {
    if (Text* text = txtDateTime.Get()) text->SetText(WallClock::NowText());
}

void MenuPause::ShowMenu(bool tgt) {
    // A repeated call with the same state changes nothing, so a second opening does not clear a
    // toggle the player has just set.
    if (tgt == IsShown()) return;
    MenuUserInterface::ShowMenu(tgt);
    if (tgt) {
        if (ShowBannerAds* banner = bannerPause.Get()) banner->Resume();
        if (Toggle* toggle = tglClearSavedLangPrefOnExit.Get()) toggle->SetIsOn(false);
        clockStop.Take();
    } else {
        if (ShowBannerAds* banner = bannerPause.Get()) banner->Pause();
        clockStop.Release();
    }
}

VEKT_COMPONENT(MenuPause) {
    t.Base<MenuUserInterface>()
        .Field("bannerPause", &MenuPause::bannerPause)
        .Field("txtVersion", &MenuPause::txtVersion)
        .Field("txtDateTime", &MenuPause::txtDateTime)
        .Field("tglClearSavedLangPrefOnExit", &MenuPause::tglClearSavedLangPrefOnExit);
}

}  // namespace vekt
