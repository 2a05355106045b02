/*
 * Takes the window focus away from the running game and checks that the pause menu opens during
 * play but not on top of another menu.
 */
#include <gtest/gtest.h>

#include "BrannockFixture.h"
#include "platform/device/Screen.h"
#include "ui/MenuPause.h"
#include "ui/MenuReadyToStart.h"

namespace vekt {
namespace {

class FocusLossPauseTest : public BrannockTest {
protected:
    MenuPause& Pause() { return *app.Scenes().Find("Interface/PauseMenu")->GetComponent<MenuPause>(); }
    void LoseFocus() {
        Screen::SetFocus(false);
        app.Frame();
    }
    // The focus state belongs to Screen and not to the fixture, so it is given back here to keep a
    // lost focus from reaching the next test.
    void TearDown() override {
        Screen::SetFocus(true);
        BrannockTest::TearDown();
    }
};

TEST_F(FocusLossPauseTest, LosingTheFocusInPlayOpensThePauseMenuAndStopsTheClock) {
    StartGame();
    app.StepFrames(5);
    ASSERT_FALSE(Pause().IsShown());
    LoseFocus();
    EXPECT_TRUE(Pause().IsShown());
    // Coming back leaves the game paused until the player resumes it.
    Screen::SetFocus(true);
    app.Frame();
    // Read only after the frame that follows the regained focus, so a clock set going again by
    // that return would show up as a difference.
    const double before = Time::GameTimeExact();
    app.StepFrames(3);
    EXPECT_TRUE(Pause().IsShown());
    EXPECT_EQ(Time::GameTimeExact(), before);
}

TEST_F(FocusLossPauseTest, LosingTheFocusOverAnotherMenuLeavesThatMenuAlone) {
    app.Frame();
    ASSERT_TRUE(Widgets::Click("Interface/GameTypeMenu/Panel/BtnSequential"));
    app.StepFrames(2);
    ASSERT_TRUE(app.Scenes().Find("Interface/ReadyMenu")->GetComponent<MenuReadyToStart>()->IsShown());
    LoseFocus();
    EXPECT_FALSE(Pause().IsShown());
}

}  // namespace
}  // namespace vekt
