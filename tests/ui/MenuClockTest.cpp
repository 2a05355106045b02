/*
 * Checks how menus share the game clock: those that stop it take a hold when they open and give it
 * back when they close, and it runs again once the last hold is gone. Other menus must leave the
 * time scale as they find it. The later tests follow the choice of a game type from the button
 * click, through the level menu where one is needed, to the event and the closing of the menu.
 */
#include "UiLab.h"
#include "platform/time/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "ui/MenuAbout.h"
#include "ui/MenuControls.h"
#include "ui/MenuGameTypeSelection.h"
#include "ui/MenuPause.h"
#include "ui/MenuResults.h"
#include "ui/MenuSelectScene.h"

namespace vekt {
namespace {

class MenuClockTest : public UiLab {
protected:
    void SetUp() override {
        // The menus start inactive and share one scene, so that several can be open at once.
        // Level2 is a button outside the level menu whose binding passes the level number 2,
        // standing in for a pick in that menu.
        Build(R"({"objects":[
          {"name":"Pause","active":false,"components":[{"type":"MenuPause","tglClearSavedLangPrefOnExit":"Toggle"}]},
          {"name":"Toggle","components":[{"type":"Toggle","isOn":true}]},
          {"name":"About","active":false,"components":[{"type":"MenuAbout"}]},
          {"name":"Controls","active":false,"components":[{"type":"MenuControls"}]},
          {"name":"Results","active":false,"components":[{"type":"MenuResults"}]},
          {"name":"OpenAbout","components":[{"type":"Button",
             "onClick":[{"target":"About","component":"MenuAbout","method":"ShowMenu"}]}]},
          {"name":"GameType","active":false,"components":[{"type":"MenuGameTypeSelection",
             "btnSequential":"Sequential","btnSingleSelection":"Single","menuSelectScene":"Levels"}]},
          {"name":"Sequential","components":[{"type":"Button"}]},
          {"name":"Single","components":[{"type":"Button"}]},
          {"name":"Levels","active":false,"components":[{"type":"MenuSelectScene"}]},
          {"name":"Level2","components":[{"type":"Button",
             "onClick":[{"target":"Levels","component":"MenuSelectScene","method":"SetSelectedLevel","arg":2}]}]}
        ]})");
        app.Frame();
        pause = Get<MenuPause>("Pause");
        about = Get<MenuAbout>("About");
    }
    MenuPause* pause = nullptr;
    MenuAbout* about = nullptr;
};

TEST_F(MenuClockTest, ClockStoppingMenusHoldTheClockTillTheLastOfThemClosesInAnyOrder) {
    pause->ShowMenu(true);
    // Opening an open menu must not add a hold, or the single close further down would leave the
    // clock stopped.
    pause->ShowMenu(true);  // the cancel button held for a second frame
    EXPECT_TRUE(Time::IsStopped());

    Get<Button>("OpenAbout")->Click();  // bound without an argument: opens
    EXPECT_TRUE(about->IsShown());
    // Pause opened first and also closes first, so the clock must not depend on menus closing in
    // reverse order.
    pause->ShowMenu(false);
    EXPECT_TRUE(Time::IsStopped());
    about->ShowMenu(false);
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    // A scale other than 1 reveals a needless release: hiding a hidden menu must not put the scale
    // back to 1.
    Time::SetTimeScale(0.5f);
    pause->ShowMenu(false);  // already hidden: nothing changes
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(MenuClockTest, PauseSwitchesTheLanguageToggleOffAtEveryOpening) {
    auto* toggle = Get<Toggle>("Toggle");
    int heard = 0;
    // Switching on adds 100 and switching off adds 1, so a total of 1 means exactly one change, to
    // off.
    toggle->onValueChanged.AddListener([&](bool on) { heard += on ? 100 : 1; });
    pause->ShowMenu(true);
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(heard, 1);
    pause->ShowMenu(false);
    // Turned on again while the menu is closed, to show that a later opening resets it as the
    // first one did.
    toggle->SetIsOn(true);
    pause->ShowMenu(true);
    EXPECT_FALSE(toggle->isOn);
}

TEST_F(MenuClockTest, PlainMenusNeverTouchTheClock) {
    // The quarter speed would be lost if the menu stopped the clock and then restored a fixed 1.
    Time::SetTimeScale(0.25f);
    auto* controls = Get<MenuControls>("Controls");
    controls->ShowMenu(true);
    EXPECT_TRUE(controls->IsShown());
    EXPECT_FALSE(Time::IsStopped());
    controls->ShowMenu(false);
    EXPECT_EQ(Time::TimeScale(), 0.25f);
}

TEST_F(MenuClockTest, ResultsNeitherStopNorStartTheClockAndClearTheirSaveOnClosing) {
    auto* results = Get<MenuResults>("Results");
    results->ShowMenu(true);
    EXPECT_FALSE(Time::IsStopped());
    results->ShowMenu(false);
    // After closing, the saved scale must be back at -1.
    EXPECT_EQ(results->originalTimScale, -1.0f);

    // Opened and closed on top of the pause menu, the results must not release the hold that the
    // pause menu still has.
    pause->ShowMenu(true);
    results->ShowMenu(true);
    results->ShowMenu(false);
    EXPECT_TRUE(Time::IsStopped());
    pause->ShowMenu(false);
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(MenuClockTest, PickingALevelClosesTheLevelMenuThenTheGameTypeMenuAndGivesTheClockBack) {
    auto* gameType = Get<MenuGameTypeSelection>("GameType");
    auto* levels = Get<MenuSelectScene>("Levels");
    gameType->ShowMenu(true);
    app.Frame();  // the menu's first frame wires its buttons
    std::vector<std::string> seen;
    // Records which menus are open at the moment of the event, as both are closed by the time the
    // click returns.
    gameType->GameTypeSelected.AddListener([&] {
        seen.push_back(std::string(levels->IsShown() ? "levels open" : "levels closed") +
                       (gameType->IsShown() ? ", type open" : ", type closed"));
    });

    // Choosing single selection only opens the level menu. The type stays Undefined and no event
    // is raised until a level is picked.
    Get<Button>("Single")->Click();
    EXPECT_TRUE(levels->IsShown());
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(gameType->GetGameType(), MenuGameTypeSelection::GameType::Undefined);

    // Picking the level closes the level menu first, then sets the type and raises the event while
    // the type menu is still open. Only after that does the type menu close and release the clock,
    // so a listener can already read both the type and the level.
    Get<Button>("Level2")->Click();
    EXPECT_EQ(seen, (std::vector<std::string>{"levels closed, type open"}));
    EXPECT_EQ(gameType->GetGameType(), MenuGameTypeSelection::GameType::SingleSelection);
    EXPECT_EQ(levels->GetSelectedLevel(), 2);
    EXPECT_FALSE(gameType->IsShown());
    EXPECT_FALSE(Time::IsStopped());
}

TEST_F(MenuClockTest, SequentialRaisesOnceWhileShownAndOutOfRangeTypesAreIgnored) {
    auto* gameType = Get<MenuGameTypeSelection>("GameType");
    gameType->ShowMenu(true);
    app.Frame();
    int raised = 0;
    gameType->GameTypeSelected.AddListener([&] { ++raised; });
    Get<Button>("Sequential")->Click();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(gameType->GetGameType(), MenuGameTypeSelection::GameType::Sequential);
    EXPECT_FALSE(gameType->IsShown());

    // The integers 0 and 4 are outside the accepted range, so they change nothing and raise
    // nothing.
    gameType->SetGameType(0);
    gameType->SetGameType(4);
    EXPECT_EQ(raised, 1);
    // Undefined given as the enum value is accepted, and it raises the event even though the menu
    // is closed by now.
    gameType->SetGameType(MenuGameTypeSelection::GameType::Undefined);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(gameType->GetGameType(), MenuGameTypeSelection::GameType::Undefined);
}

}  // namespace
}  // namespace vekt
