#pragma once

#include "platform/scene/EnumNames.h"
#include "platform/scene/Signal.h"
#include "ui/MenuSelectScene.h"
#include "platform/time/ClockStop.h"
#include "ui/MenuUserInterface.h"

namespace vekt {

class Button;
class ShowBannerAds;

/// Asks how to play: levels in order, in random order, or from one chosen level.
class MenuGameTypeSelection : public MenuUserInterface {
public:
    enum class GameType { Undefined = 0, Sequential = 1, Randomized = 2, SingleSelection = 3 };

    void Start() override;
    void ShowMenu(bool tgt = true) override;
    /// 1 to 3 store that type and raise GameTypeSelected; other values are ignored.
    void SetGameType(int value);
    void SetGameType(GameType value);
    GameType GetGameType() const { return gameType; }

    Ref<Button> btnSequential;
    Ref<Button> btnRandomized;
    Ref<Button> btnSingleSelection;
    Ref<MenuSelectScene> menuSelectScene;
    Ref<ShowBannerAds> bannerGameTypeSelection;  ///< Resumed while the menu is shown.
    Signal<> GameTypeSelected;
    GameType gameType = GameType::Undefined;
    ClockStop clockStop;  ///< Held while the menu is shown.

private:
    void Choose(GameType type);
};

VEKT_ENUM_NAMES(MenuGameTypeSelection::GameType, "Undefined", "Sequential", "Randomized", "SingleSelection");

}  // namespace vekt
