/*
 * Asks for bonus balls through the game's own buttons and follows the rewarded advertisement to
 * its end, to a skip, or to an end below the pause menu. ConfirmBonusBalls opens each test and
 * returns the stock to compare with. The tests then step time on and check three things together:
 * the manager's ball count, the counter on screen and whether the game clock stands still.
 */
#include "BrannockFixture.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/DigitCounter.h"
#include "ui/MenuPause.h"

namespace vekt {
namespace {

/// A bonus request through the real dialog, advertisement and counters of the game scene.
class RewardedBonusTest : public BrannockTest {
protected:
    /// Starts a game and confirms a bonus-balls request; answers the stock before the request.
    int ConfirmBonusBalls() {
        // The checks in here are EXPECT and not ASSERT, because GoogleTest's fatal assertions need
        // a function that returns void and this one returns the stock.
        StartGame();
        app.StepFrames(10);
        const int stock = manager->BallCount();
        EXPECT_TRUE(Widgets::Click("Interface/Controls/BonusBallsButton"));
        app.Frame();
        EXPECT_TRUE(Widgets::Click("Interface/ConfirmDialog/Panel/BtnYes"));
        app.Frame();
        return stock;
    }
    bool AdShown() { return app.Scenes().Find("Ads/Rewarded")->activeInHierarchy(); }
    std::string Countdown() {
        return app.Scenes().Find("Ads/Rewarded/CountdownPlate/Countdown")->GetComponent<Text>()->GetText();
    }
    int BallCounter() {
        return app.Scenes().Find("Interface/Counters/Grid/BallCount")->GetComponent<DigitCounter>()->Value();
    }
    /// The widget a press in the middle of the screen reaches belongs to the advertisement.
    bool AdTakesPresses() {
        // Takes the graphic hit at the centre of the screen and climbs its parents until one is
        // named "Rewarded". When nothing is hit the loop has no steps and the answer is false.
        const Graphic* top = EventSystem::Raycast(Canvas::ScreenSize() * 0.5f);
        for (const GameObject* o = top ? &top->gameObject() : nullptr; o; o = o->parent()) {
            if (o->name == "Rewarded") return true;
        }
        return false;
    }
};

TEST_F(RewardedBonusTest, AConfirmedRequestShowsTheAdOnAStillClockAndItsRewardRaisesTheBallCounter) {
    const int stock = ConfirmBonusBalls();
    ASSERT_TRUE(AdShown());
    EXPECT_TRUE(AdTakesPresses());
    EXPECT_EQ(Countdown(), "5");
    EXPECT_TRUE(manager->IsPaused());
    const double gameTime = Time::GameTimeExact();
    // Two seconds take the countdown from 5 to 3 while the game time must stay exactly equal, so
    // the advertisement cannot be running on game time.
    app.StepSeconds(2.0f);
    EXPECT_EQ(Countdown(), "3");
    EXPECT_EQ(Time::GameTimeExact(), gameTime);
    EXPECT_EQ(BallCounter(), stock);

    // Together with the two seconds above this makes 5.05, just past the five of the countdown.
    app.StepSeconds(3.05f);
    EXPECT_FALSE(AdShown());
    EXPECT_EQ(manager->BallCount(), stock + manager->bonusBallCountRequested);
    // The manager's count is checked straight after the advertisement, the counter on screen only
    // after one more frame.
    app.Frame();
    EXPECT_EQ(BallCounter(), stock + manager->bonusBallCountRequested);
    EXPECT_FALSE(manager->IsPaused());
    EXPECT_GT(Time::GameTimeExact(), gameTime);
}

TEST_F(RewardedBonusTest, ASkippedAdGrantsNothingAndPlayResumes) {
    const int stock = ConfirmBonusBalls();
    app.StepSeconds(2.0f);
    ASSERT_TRUE(Widgets::Click("Ads/Rewarded/Skip"));
    EXPECT_FALSE(AdShown());
    EXPECT_FALSE(manager->IsPaused());
    EXPECT_FALSE(Time::IsStopped());
    // With the two seconds before the skip this makes seven, longer than the full advertisement,
    // so a reward that still came late would show in the stock.
    app.StepSeconds(5.0f);
    EXPECT_EQ(manager->BallCount(), stock);
    EXPECT_EQ(BallCounter(), stock);
}

TEST_F(RewardedBonusTest, AnAdEndingUnderThePauseMenuLeavesTheClockStoppedTillThePauseMenuCloses) {
    const int stock = ConfirmBonusBalls();
    VirtualButtons::SetHeld("Cancel", true);  // the back key while the advertisement runs
    app.Frame();
    VirtualButtons::ReleaseAll();
    auto* pause = app.Scenes().Find("Interface/PauseMenu")->GetComponent<MenuPause>();
    ASSERT_TRUE(pause->IsShown());
    // The advertisement runs out and pays its reward below the open pause menu. The clock must
    // still be stopped then, and start only when the pause menu closes too.
    app.StepSeconds(5.1f);
    EXPECT_FALSE(AdShown());
    EXPECT_EQ(manager->BallCount(), stock + manager->bonusBallCountRequested);
    EXPECT_TRUE(Time::IsStopped());
    pause->ShowMenu(false);
    EXPECT_FALSE(Time::IsStopped());
}

}  // namespace
}  // namespace vekt
