/*
 * Drives the interface through its buttons and checks which menus are shown, whether the clock is
 * stopped and which events are raised. The first fixture clicks widgets by path on a portrait
 * screen and runs a frame after each click, so that the effects can be read at once. The second
 * presses the player's buttons with injected mouse input at their screen positions, in portrait
 * and in landscape.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "InterfaceLab.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualButtons.h"
#include "platform/time/Time.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widgets.h"
#include "startup/LocalizedText.h"
#include "ui/MenuConfirmation.h"
#include "ui/MenuGameTypeSelection.h"
#include "ui/MenuReadyToStart.h"
#include "ui/MenuSelectScene.h"
#include "ui/MenuUserInterface.h"

namespace vekt {

namespace {

// Loads the whole interface afresh for each test, so menus opened or listeners added in one test
// do not reach the next.
class InterfaceFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        lab.Load();
        lab.app.Frame();
    }
    bool Shown(const std::string& path) { return lab.Get<MenuUserInterface>(path).IsShown(); }
    // The path is taken below "Interface/", and the answer tells whether the click was accepted.
    // The frame runs in either case, so a caller can check at once what did or did not change.
    bool Click(const std::string& path) {
        const bool clicked = Widgets::Click("Interface/" + path);
        lab.app.Frame();
        return clicked;
    }

    InterfaceLab lab{LabOptions(540, 960)};
};

TEST_F(InterfaceFlowTest, OnlyTheCountersAreShownAtStart) {
    EXPECT_TRUE(Shown("Counters"));
    for (const char* menu : {"GameTypeMenu", "LevelMenu", "ReadyMenu", "ResultsMenu", "PauseMenu", "AboutMenu",
                             "ControlsMenu", "ConfirmDialog"}) {
        EXPECT_FALSE(Shown(menu)) << menu;
    }
    // A hidden menu's buttons take no clicks.
    EXPECT_FALSE(Click("GameTypeMenu/Panel/BtnSequential"));
}

// GameTypeSelected stands for a finished choice: it stays unraised while the level menu is open
// and is raised once when a level is picked. The clock stops when the first menu opens and runs
// again only after that choice.
TEST_F(InterfaceFlowTest, ChoosingALevelGoesThroughBothMenusAndRestoresTheClock) {
    auto& gameType = lab.Get<MenuGameTypeSelection>("GameTypeMenu");
    int selected = 0;
    // The listener holds a reference to a local variable, so it is valid only as long as this test
    // body runs.
    gameType.GameTypeSelected.AddListener([&] { ++selected; });
    gameType.ShowMenu(true);
    lab.app.Frame();
    EXPECT_TRUE(Time::IsStopped());

    // The level menu opens on top of the game type menu, which stays shown, and no event is raised
    // yet.
    ASSERT_TRUE(Click("GameTypeMenu/Panel/BtnSingleSelection"));
    EXPECT_TRUE(Shown("LevelMenu"));
    EXPECT_TRUE(Shown("GameTypeMenu"));
    EXPECT_EQ(selected, 0);

    // Back closes only the level menu; the game type menu still waits.
    ASSERT_TRUE(Click("LevelMenu/Panel/BtnBack"));
    EXPECT_FALSE(Shown("LevelMenu"));
    EXPECT_TRUE(Shown("GameTypeMenu"));

    ASSERT_TRUE(Click("GameTypeMenu/Panel/BtnSingleSelection"));
    ASSERT_TRUE(Click("LevelMenu/Panel/Grid/Level03"));
    // Selected levels count from zero, so the button Level03 answers 2.
    EXPECT_EQ(lab.Get<MenuSelectScene>("LevelMenu").GetSelectedLevel(), 2);
    EXPECT_EQ(gameType.GetGameType(), MenuGameTypeSelection::GameType::SingleSelection);
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(Shown("LevelMenu"));
    EXPECT_FALSE(Shown("GameTypeMenu"));
    EXPECT_FALSE(Time::IsStopped());
}

TEST_F(InterfaceFlowTest, SequentialAndRandomizedStartAGameAtOnce) {
    auto& gameType = lab.Get<MenuGameTypeSelection>("GameTypeMenu");
    // These two types need no level, so one click closes the menu without opening the level menu.
    // The menu is shown again at the start of each round because the previous click closed it.
    for (const auto& [button, expected] :
         {std::pair{"BtnSequential", MenuGameTypeSelection::GameType::Sequential},
          std::pair{"BtnRandomized", MenuGameTypeSelection::GameType::Randomized}}) {
        gameType.ShowMenu(true);
        lab.app.Frame();
        ASSERT_TRUE(Click(std::string("GameTypeMenu/Panel/") + button)) << button;
        EXPECT_EQ(gameType.GetGameType(), expected) << button;
        EXPECT_FALSE(Shown("GameTypeMenu")) << button;
        EXPECT_FALSE(Shown("LevelMenu")) << button;
    }
}

// One button per level of the game, in the manager's order, named by that level's name identifier.
TEST_F(InterfaceFlowTest, LevelButtonsMatchTheGamesLevelTemplates) {
    const auto levels = GameLevelTemplates();
    ASSERT_FALSE(levels.empty());
    GameObject* grid = lab.Object("LevelMenu/Panel/Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->children().size(), levels.size());
    auto& gameType = lab.Get<MenuGameTypeSelection>("GameTypeMenu");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        // Button names carry at least two digits: index 0 gives "Level01" and index 9 gives
        // "Level10".
        const std::string button = "LevelMenu/Panel/Grid/Level" + std::string(number.size() < 2 ? "0" : "") + number;
        // The key is compared, not the drawn label, so the check does not depend on the language
        // in use.
        EXPECT_EQ(lab.Get<LocalizedText>(button + "/Label").key, levels[i].nameID) << levels[i].path;
        // Choosing a level closes both menus, so every round opens them again before it clicks the
        // next button.
        gameType.ShowMenu(true);
        lab.app.Frame();
        ASSERT_TRUE(Click("GameTypeMenu/Panel/BtnSingleSelection"));
        ASSERT_TRUE(Click(button)) << button;
        EXPECT_EQ(lab.Get<MenuSelectScene>("LevelMenu").GetSelectedLevel(), static_cast<int>(i)) << button;
    }
}

TEST_F(InterfaceFlowTest, PauseMenuOpensItsSubmenusAndResumes) {
    ASSERT_TRUE(Click("Controls/PauseButton"));
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_TRUE(Time::IsStopped());
    EXPECT_FALSE(lab.Get<Toggle>("PauseMenu/Panel/ClearLanguageToggle").isOn);

    // Each entry holds the button that opens a submenu, the submenu itself and its back button.
    // Going back must leave the pause menu shown, since only Resume closes it.
    for (const auto& [open, menu, back] :
         {std::tuple{"PauseMenu/Panel/BtnAbout", "AboutMenu", "AboutMenu/Panel/BtnBack"},
          std::tuple{"PauseMenu/Panel/BtnControls", "ControlsMenu", "ControlsMenu/Panel/BtnBack"}}) {
        ASSERT_TRUE(Click(open)) << open;
        EXPECT_TRUE(Shown(menu)) << menu;
        ASSERT_TRUE(Click(back)) << back;
        EXPECT_FALSE(Shown(menu)) << menu;
        EXPECT_TRUE(Shown("PauseMenu"));
    }
    ASSERT_TRUE(Click("PauseMenu/Panel/BtnResume"));
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_FALSE(Time::IsStopped());
}

// Each button is clicked once, so a count of one for both events also shows that neither button
// raises the other's event. The dialog closes on either answer and has to be shown again for the
// second.
TEST_F(InterfaceFlowTest, DialogButtonsAnswerAndClose) {
    auto& dialog = lab.Get<MenuConfirmation>("ConfirmDialog");
    int yes = 0;
    int no = 0;
    dialog.Yes_Clicked.AddListener([&] { ++yes; });
    dialog.No_Clicked.AddListener([&] { ++no; });
    for (const char* button : {"ConfirmDialog/Panel/BtnYes", "ConfirmDialog/Panel/BtnNo"}) {
        dialog.ShowMenu(true);
        lab.app.Frame();
        ASSERT_TRUE(Click(button)) << button;
        EXPECT_FALSE(Shown("ConfirmDialog")) << button;
    }
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    // The captions the code may change are the ones drawn on the buttons.
    dialog.SetYesText("OK");
    // Reads the label by its path in the scene, which proves that SetYesText reaches the text on
    // the button itself.
    EXPECT_EQ(lab.Get<Text>("ConfirmDialog/Panel/BtnYes/Label").GetText(), "OK");
}

TEST_F(InterfaceFlowTest, ReadyMenuStartButtonRaisesReadyToStart) {
    auto& ready = lab.Get<MenuReadyToStart>("ReadyMenu");
    int started = 0;
    ready.ReadyToStart.AddListener([&] { ++started; });
    ready.ShowMenu(true);
    lab.app.Frame();
    ASSERT_TRUE(Click("ReadyMenu/Panel/BtnStart"));
    EXPECT_EQ(started, 1);
}

}  // namespace

// The player's buttons are reached by real presses on both screen shapes: nothing of the display covers them.
class PlayerButtonsTest : public ::testing::TestWithParam<std::pair<int, int>> {};

// The lab is made in the body because this fixture has no members; the pair is the screen's width
// and height. Presses go in by position instead of by path, so a widget lying over a button would
// catch them and fail the test.
TEST_P(PlayerButtonsTest, HoldButtonsPressTheirVirtualButtons) {
    InterfaceLab lab(LabOptions(GetParam().first, GetParam().second));
    lab.Load();
    lab.app.Frame();
    // The second name is the virtual button that the widget drives; the drop button's is
    // "RudeRuru".
    for (const auto& [path, name] : {std::pair{"Controls/DropButton", "RudeRuru"},
                                     std::pair{"Controls/ShakeButton", "ShakeBox"}}) {
        // The screen rectangle is used because injected mouse positions are in screen coordinates,
        // not in the canvas units of Rect.
        const CanvasRect r = lab.Get<RectTransform>(path).ScreenRect();
        const Vector2 centre = r.center();
        // Press and release each need a frame of their own before the state is read: the virtual
        // button is held after the first and free after the second.
        Input::InjectMouse(centre, 0, true);
        lab.app.Frame();
        EXPECT_TRUE(VirtualButtons::GetButton(name)) << path;
        Input::InjectMouse(centre, 0, false);
        lab.app.Frame();
        EXPECT_FALSE(VirtualButtons::GetButton(name)) << path;
    }
    const Vector2 pause = lab.Get<RectTransform>("Controls/PauseButton").ScreenRect().center();
    // The pause menu is checked only after a full press and release, with a frame between them so
    // that both are seen.
    Input::InjectMouse(pause, 0, true);
    lab.app.Frame();
    Input::InjectMouse(pause, 0, false);
    lab.app.Frame();
    EXPECT_TRUE(lab.Get<MenuUserInterface>("PauseMenu").IsShown());
}

// No name function is given, so GoogleTest numbers the two runs 0 for portrait and 1 for
// landscape.
INSTANTIATE_TEST_SUITE_P(Screens, PlayerButtonsTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{960, 540}));

}  // namespace vekt
