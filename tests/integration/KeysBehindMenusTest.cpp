/*
 * Checks when the keyboard may act while menus are open: drop and shake keys are ignored behind a
 * menu, a key held across a pause has to be pressed again, and Escape works the pause menu only
 * when nothing lies above it. Keys are injected and frames stepped, then ball and shake counts,
 * menu states and the game clock tell what got through.
 */
#include <string>

#include "BrannockFixture.h"
#include "platform/input/Input.h"
#include "ui/MenuUserInterface.h"

namespace vekt {
namespace {

class KeysBehindMenusTest : public BrannockTest {
protected:
    bool Shown(const std::string& menu) {
        return app.Scenes().Find("Interface/" + menu)->GetComponent<MenuUserInterface>()->IsShown();
    }
    /// Holds a key down for some frames, then lets it go for one.
    void Press(Key key, int frames = 1) {
        Input::InjectKey(key, true);
        app.StepFrames(frames);
        Input::InjectKey(key, false);
        app.Frame();
    }
    // Compares the clock across one frame, so every call also moves a running game on by that
    // frame.
    bool ClockRuns() {
        const double before = Time::GameTimeExact();
        app.Frame();
        return Time::GameTimeExact() > before;
    }
};

TEST_F(KeysBehindMenusTest, SpaceAndSDoNothingWhileTheReadyOrPauseMenuCoversTheirButtons) {
    app.Frame();
    ASSERT_TRUE(Widgets::Click("Interface/GameTypeMenu/Panel/BtnSequential"));
    app.Frame();
    ASSERT_TRUE(Shown("ReadyMenu"));
    const int shakes = manager->ShakeCount();
    // Forty frames are about two thirds of a second at 60 frames a second, so a key that is merely
    // delayed would still get through and be counted.
    Press(Key::Space, 40);
    Press(Key::S, 40);
    EXPECT_EQ(manager->BallsDropped(), 0);
    EXPECT_EQ(manager->ShakeCount(), shakes);

    ASSERT_TRUE(Widgets::Click("Interface/ReadyMenu/Panel/BtnStart"));
    app.Frame();
    ASSERT_FALSE(Shown("ReadyMenu"));
    Press(Key::Space);
    EXPECT_EQ(manager->BallsDropped(), 1);

    Press(Key::Escape);
    ASSERT_TRUE(Shown("PauseMenu"));
    app.StepFrames(60);  // past the drop and shake hold-offs, had the clock run
    Press(Key::Space, 40);
    Press(Key::S, 40);
    EXPECT_EQ(manager->BallsDropped(), 1);
    EXPECT_EQ(manager->ShakeCount(), shakes);
}

TEST_F(KeysBehindMenusTest, AKeyHeldWhenAMenuComesUpLetsGoAndActsAgainOnlyWhenPressedAfresh) {
    StartGame();
    app.Frame();
    // Removes the dropper's own wait between balls, so it cannot be what keeps the held key from
    // dropping a second one.
    manager->CurrentDropper()->minHiatus = 0.0f;
    // Stays down through the pause and the resume until it is released near the end. The count has
    // to remain at 1 all that time, and only the fresh press makes it 2.
    Input::InjectKey(Key::Space, true);
    app.Frame();
    EXPECT_EQ(manager->BallsDropped(), 1);
    ASSERT_TRUE(Widgets::Click("Interface/Controls/PauseButton"));
    app.StepFrames(60);
    ASSERT_TRUE(Widgets::Click("Interface/PauseMenu/Panel/BtnResume"));
    app.StepFrames(60);
    EXPECT_EQ(manager->BallsDropped(), 1);
    Input::InjectKey(Key::Space, false);
    app.Frame();
    Press(Key::Space);
    EXPECT_EQ(manager->BallsDropped(), 2);
}

TEST_F(KeysBehindMenusTest, EscapeOpensAndClosesThePauseMenuButNeverBehindTheDialogOrAPageAboveIt) {
    StartGame();
    const int stock = manager->BallCount();
    ASSERT_TRUE(Widgets::Click("Interface/Controls/BonusBallsButton"));
    ASSERT_TRUE(Shown("ConfirmDialog"));
    Press(Key::Escape);
    EXPECT_FALSE(Shown("PauseMenu"));
    ASSERT_TRUE(Widgets::Click("Interface/ConfirmDialog/Panel/BtnYes"));
    WatchRewardedAd();
    // No ball was dropped in between, so the stock grows by exactly the amount requested.
    EXPECT_EQ(manager->BallCount(), stock + manager->bonusBallCountRequested);
    EXPECT_TRUE(ClockRuns());

    Press(Key::Escape, 30);  // held: opens once and stays open
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_FALSE(ClockRuns());
    Press(Key::Escape);  // pressed afresh: closes as Resume does
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_TRUE(ClockRuns());

    Press(Key::Escape);
    ASSERT_TRUE(Widgets::Click("Interface/PauseMenu/Panel/BtnAbout"));
    Press(Key::Escape);  // Resume lies under the about page
    EXPECT_TRUE(Shown("PauseMenu"));
    EXPECT_TRUE(Shown("AboutMenu"));
    ASSERT_TRUE(Widgets::Click("Interface/AboutMenu/Panel/BtnBack"));
    // With the about page gone the pause menu is on top again, so the same key that did nothing a
    // moment ago now closes it.
    Press(Key::Escape);
    EXPECT_FALSE(Shown("PauseMenu"));
    EXPECT_TRUE(ClockRuns());
}

}  // namespace
}  // namespace vekt
