/*
 * Turns button clicks into a stored game type and a signal. Two buttons choose at once, while the
 * third opens the level list and the choice is made only when that list reports a level. Showing
 * the menu resumes the banner and takes the clock stop; hiding it undoes both.
 */
#include "ui/MenuGameTypeSelection.h"

#include "ads/ShowBannerAds.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Button.h"

namespace vekt {

void MenuGameTypeSelection::Start() {
    if (Button* b = btnSequential.Get()) b->onClick.AddListener(*this, [this] { Choose(GameType::Sequential); });
    if (Button* b = btnRandomized.Get()) b->onClick.AddListener(*this, [this] { Choose(GameType::Randomized); });
    if (Button* b = btnSingleSelection.Get()) {
        b->onClick.AddListener(*this, [this] {
            // No type is stored yet, so leaving the level list without a selection keeps the
            // earlier one.
            if (MenuSelectScene* levels = menuSelectScene.Get()) levels->ShowMenu(true);
        });
    }
    if (MenuSelectScene* levels = menuSelectScene.Get()) {
        levels->LevelSelected.AddListener(*this, [this] { Choose(GameType::SingleSelection); });
    }
}

// The signal is raised while the menu still holds the clock; closing afterwards gives it back.
void MenuGameTypeSelection::Choose(GameType type) {
    // Stored before the signal, which carries no argument: listeners have to read the type from
    // this menu.
    gameType = type;
    GameTypeSelected.Invoke();
    ShowMenu(false);
}

void MenuGameTypeSelection::ShowMenu(bool tgt) {
    MenuUserInterface::ShowMenu(tgt);
    ShowBannerAds* banner = bannerGameTypeSelection.Get();
    if (tgt) {
        if (banner) banner->Resume();
        clockStop.Take();
    } else {
        if (banner) banner->Pause();
        clockStop.Release();
    }
}

void MenuGameTypeSelection::SetGameType(int value) {
    // Keeps the cast below within the named types; 0, Undefined, is refused as well.
    if (value < 1 || value > 3) return;
    SetGameType(static_cast<GameType>(value));
}

void MenuGameTypeSelection::SetGameType(GameType value) {
    // Unlike Choose, this leaves the menu open or closed as it was.
    gameType = value;
    GameTypeSelected.Invoke();
}

VEKT_COMPONENT(MenuGameTypeSelection) {
    t.Base<MenuUserInterface>()
        .Field("btnSequential", &MenuGameTypeSelection::btnSequential)
        .Field("btnRandomized", &MenuGameTypeSelection::btnRandomized)
        .Field("btnSingleSelection", &MenuGameTypeSelection::btnSingleSelection)
        .Field("menuSelectScene", &MenuGameTypeSelection::menuSelectScene)
        .Field("bannerGameTypeSelection", &MenuGameTypeSelection::bannerGameTypeSelection)
        .Field("GameTypeSelected", &MenuGameTypeSelection::GameTypeSelected)
        .Method("SetGameType", static_cast<void (MenuGameTypeSelection::*)(int)>(&MenuGameTypeSelection::SetGameType));
}

}  // namespace vekt
