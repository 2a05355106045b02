/*
 * Takes the menus through whole uses: a game from its start to the results and records, the pause
 * menu's hold on the clock, and bonus requests through the confirmation dialog. Balls are often
 * reported by invoking the level set's signals instead of being simulated, which ends a level or
 * reaches a limit quickly. Interstitial and rewarded ads stand between some steps and have to be
 * closed or watched before the result can be checked.
 */
#include <regex>
#include <set>

#include "BrannockFixture.h"
#include "platform/widgets/Text.h"
#include "records/ScoreRudeRuru.h"
#include "ui/MenuConfirmation.h"
#include "ui/MenuPause.h"
#include "ui/MenuResults.h"

namespace vekt {
namespace {

const std::string kUi = "Interface/";

// Gives null when the path names no object, so a test can assert on the result instead of crashing
// on a missing menu.
template <class T>
T* Find(Application& app, const std::string& path) {
    GameObject* object = app.Scenes().Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

TEST_F(BrannockTest, AWholeGameRunsFromTheGameTypeMenuToTheResultsAndTheRecords) {
    manager->startingBallCount = 1;
    manager->startingShakeCount = 0;
    StartGame();
    // One ball never reaches the collector and no shake is left: the level ends with nothing collected, and so
    // does the game.
    for (int b = 0; b < manager->BallCount(); ++b) Set().ItemDropped.Invoke();
    auto* results = Find<MenuResults>(app, kUi + "ResultsMenu");
    ASSERT_NE(results, nullptr);
    // The interstitial comes first; the results open once it is closed.
    CloseInterstitial(60 * 60);
    EXPECT_TRUE(results->IsShown());
    app.Frame();
    const std::string message = Find<Text>(app, kUi + "ResultsMenu/Panel/ResultMessage")->GetText();
    // Each number stands beside the thing it counts.
    const auto says = [&](const char* pattern) {
        // The word boundaries keep a number from matching inside a longer one: "10 balls" does not
        // satisfy the pattern for 0 balls, because there is no boundary between the 1 and the 0.
        // The optional s accepts both singular and plural.
        return std::regex_search(message, std::regex(pattern, std::regex::icase));
    };
    EXPECT_TRUE(says("\\b0 balls?\\b")) << message;
    EXPECT_TRUE(says("\\b1 levels?\\b")) << message;

    int levels = 0;
    int balls = 0;
    std::string date;
    for (const char* board : {"Records/ByBallsCollected", "Records/ByLevelsPlayed"}) {
        auto* records = Find<ScoreRudeRuru>(app, kUi + board);
        ASSERT_NE(records, nullptr) << board;
        // The finished game has to stand on both boards with the same figures, one level and no
        // balls, whichever of the two the board sorts by.
        ASSERT_TRUE(records->Check(0, 1, levels, balls, date)) << board;
        EXPECT_EQ(levels, 1);
        EXPECT_EQ(balls, 0);
    }
    // The reference turns false once the restart has destroyed the old manager. The plain pointer
    // could not show that and must not be used after the click.
    const Ref<RudeRuruManager> before(manager);
    ASSERT_TRUE(Widgets::Click(kUi + "ResultsMenu/Panel/BtnRestart"));
    app.StepFrames(2);
    EXPECT_FALSE(before);
    EXPECT_NE(app.Scenes().Find("Game Manager"), nullptr);
}

TEST_F(BrannockTest, ThePauseMenuStopsTheGameClockAndClosingItGivesItBack) {
    StartGame();
    auto* pause = Find<MenuPause>(app, kUi + "PauseMenu");
    ASSERT_NE(pause, nullptr);
    // The button stays held over ten frames, so the menu has to open once and stay open. Toggling
    // on every frame would leave it shut after an even number.
    for (int frame = 0; frame < 10; ++frame) {
        VirtualButtons::SetHeld("Cancel", true);
        app.Frame();
    }
    VirtualButtons::ReleaseAll();
    EXPECT_TRUE(pause->IsShown());
    EXPECT_TRUE(Time::IsStopped());
    const double frozen = Time::GameTimeExact();
    app.StepFrames(30);
    EXPECT_EQ(Time::GameTimeExact(), frozen);
    pause->ShowMenu(false);
    EXPECT_FALSE(Time::IsStopped());
}

TEST_F(BrannockTest, TheDialogGrantsBonusBallsOnYesAndRefusesOverLimitRequests) {
    StartGame();
    auto* dialog = Find<MenuConfirmation>(app, kUi + "ConfirmDialog");
    ASSERT_NE(dialog, nullptr);
    const int stock = manager->BallCount();
    ASSERT_TRUE(Widgets::Click(kUi + "Controls/BonusBallsButton"));
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->TitleText(), "Add Balls");
    app.Frame();
    ASSERT_TRUE(Widgets::Click(kUi + "ConfirmDialog/Panel/BtnYes"));
    // The dialog closes on the click itself, while the balls are counted only after the rewarded
    // ad has been watched.
    EXPECT_FALSE(dialog->IsShown());
    WatchRewardedAd();
    EXPECT_EQ(manager->BallCount(), stock + manager->bonusBallCountRequested);
    EXPECT_FALSE(Time::IsStopped());

    // Past the counters' limit the request is refused without a dialog.
    for (int b = 0; b < 990; ++b) Set().ItemDropped.Invoke();
    ASSERT_TRUE(Widgets::Click(kUi + "Controls/BonusBallsButton"));
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(BrannockTest, OfTwoBonusRequestsInARowTheYesButtonGrantsOnlyTheLatest) {
    StartGame();
    const int balls = manager->BallCount();
    const int shakes = manager->ShakeCount();
    ASSERT_TRUE(Widgets::Click(kUi + "Controls/BonusBallsButton"));
    // The second request comes while the first still waits for an answer and takes its place in
    // the dialog. Yes then adds shakes and leaves the ball count as it was.
    ASSERT_TRUE(Widgets::Click(kUi + "Controls/BonusShakesButton"));
    app.Frame();
    ASSERT_TRUE(Widgets::Click(kUi + "ConfirmDialog/Panel/BtnYes"));
    WatchRewardedAd();
    EXPECT_EQ(manager->BallCount(), balls);
    EXPECT_EQ(manager->ShakeCount(), shakes + manager->bonusShakeCountRequested);

    // A later request for balls has to work as usual and must not grant the shakes a second time.
    ASSERT_TRUE(Widgets::Click(kUi + "Controls/BonusBallsButton"));
    ASSERT_TRUE(Widgets::Click(kUi + "ConfirmDialog/Panel/BtnYes"));
    WatchRewardedAd();
    EXPECT_EQ(manager->BallCount(), balls + manager->bonusBallCountRequested);
    EXPECT_EQ(manager->ShakeCount(), shakes + manager->bonusShakeCountRequested);
}

}  // namespace
}  // namespace vekt
