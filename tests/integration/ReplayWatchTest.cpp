/*
 * Plays a game that ends without a single drop, then watches its recording from the results page
 * and compares the screen and the preference store before, during and after. Each test starts from
 * PlayEmptyGame, which leaves the results menu open with a Watch button in its first row. The
 * DATETIME value of the top-ranked board entry leads to the replay file through
 * ReplayLibrary::FileFor. ReplayPlayer::Active turning non-null and then null again marks the
 * start and end of a watched game.
 */
#include <fstream>
#include <map>

#include "BrannockFixture.h"
#include "game_flow/ReplayPlayer.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/Text.h"
#include "records/ReplayLibrary.h"
#include "ui/MenuConfirmation.h"
#include "ui/MenuResults.h"

namespace vekt {
namespace {

const std::string kInterface = "Interface/";

class ReplayWatchTest : public BrannockTest {
protected:
    // A path that finds no object counts as not shown, and so does an object whose own flag is on
    // below an inactive parent.
    bool Shown(const std::string& path) {
        GameObject* object = app.Scenes().Find(path);
        return object && object->activeInHierarchy();
    }
    std::string ResultMessage() {
        return app.Scenes().Find(kInterface + "ResultsMenu/Panel/ResultMessage")->GetComponent<Text>()->GetText();
    }
    /// Every stored key of the records boards with its value.
    static std::map<std::string, std::string> Boards() {
        return PreferenceStore::Current().ValuesWithPrefix("RUDE RURU_");
    }
    /// A game with no ball to drop: the level ends at once with nothing collected, and so does the game.
    void PlayEmptyGame() {
        // The stock has to be zero before StartGame, so that the level has nothing to play with
        // from its first frame.
        manager->startingBallCount = 0;
        StartGame();
        CloseInterstitial(60 * 30);
        ASSERT_TRUE(app.StepUntil([&] { return Shown(kInterface + "ResultsMenu/Panel/Row1/Watch"); }, 10));
        app.Frame();
    }
};

TEST_F(ReplayWatchTest, ABoardGameIsWatchedAgainAndEndsOnItsResultsWithoutEnteringTheBoardsTwice) {
    PlayEmptyGame();
    const std::string message = ResultMessage();
    // Taken after the finished game has entered the boards and before the watching. The later
    // comparison of whole maps catches an added key as well as a changed value.
    const auto boards = Boards();
    ASSERT_FALSE(boards.empty());
    const auto dateKey = boards.find("RUDE RURU_BYBALLSCOLLECTED_LVL0000_RNK01_DATETIME");
    ASSERT_NE(dateKey, boards.end());
    EXPECT_TRUE(FileExists(ReplayLibrary::FileFor(dateKey->second)));
    EXPECT_FALSE(FileExists(ReplayLibrary::ContinueFile()));

    ASSERT_TRUE(Widgets::Click(kInterface + "ResultsMenu/Panel/Row1/Watch"));
    ASSERT_TRUE(app.StepUntil([&] { return ReplayPlayer::Active() != nullptr; }, 5));
    app.Frame();
    EXPECT_TRUE(Shown(kInterface + "ReplayWatch/WatchBar"));
    EXPECT_FALSE(Shown(kInterface + "GameTypeMenu"));
    EXPECT_FALSE(Shown(kInterface + "Controls/PauseButton"));
    ASSERT_TRUE(app.StepUntil([&] { return ReplayPlayer::Active() == nullptr; }, 60 * 30));
    app.Frame();
    EXPECT_TRUE(Shown(kInterface + "ResultsMenu"));
    EXPECT_FALSE(Shown(kInterface + "ReplayWatch/WatchBar"));
    // Asks for the button's own flag and not for Shown, so the check holds even if a parent of the
    // button is hidden while the results are up.
    EXPECT_TRUE(app.Scenes().Find(kInterface + "Controls/PauseButton")->activeSelf());
    EXPECT_FALSE(Shown("Ads/Interstitial"));
    EXPECT_EQ(ResultMessage(), message);
    EXPECT_EQ(Boards(), boards);
    EXPECT_EQ(app.FramesPerPicture(), 1);
}

TEST_F(ReplayWatchTest, ADamagedReplayIsRefusedWithAMessageAndNothingElseChanges) {
    PlayEmptyGame();
    const auto boards = Boards();
    const std::string date = boards.at("RUDE RURU_BYBALLSCOLLECTED_LVL0000_RNK01_DATETIME");
    std::string bytes = ReadTextFile(ReplayLibrary::FileFor(date)).value();
    // Flips one bit of the middle byte, so 0x41 would become 0x51. The length stays the same, so
    // the damage can only be found from the content.
    bytes[bytes.size() / 2] ^= 0x10;
    // The stream is a temporary, closed at the end of this statement, so the damaged bytes are in
    // the file before Watch is clicked.
    std::ofstream(ReplayLibrary::FileFor(date), std::ios::binary | std::ios::trunc) << bytes;

    const Ref<RudeRuruManager> before(manager);
    ASSERT_TRUE(Widgets::Click(kInterface + "ResultsMenu/Panel/Row1/Watch"));
    app.StepFrames(3);
    EXPECT_TRUE(before) << "the scene was started afresh";
    EXPECT_EQ(ReplayPlayer::Active(), nullptr);
    EXPECT_TRUE(Shown(kInterface + "ConfirmDialog"));
    EXPECT_TRUE(Shown(kInterface + "ResultsMenu"));
    EXPECT_EQ(Boards(), boards);
}

TEST_F(ReplayWatchTest, TheOptionsInForceAreRecordedAndStandInForTheStoredOnesOnlyWhileWatching) {
    // Stored before the game starts, so that it is in force while the game is recorded.
    PreferenceStore::Current().SetString("Option_BarSpeed", "50");
    PlayEmptyGame();
    const std::string date = Boards().at("RUDE RURU_BYBALLSCOLLECTED_LVL0000_RNK01_DATETIME");
    std::string why;
    const std::optional<Replay> replay = ReplayLibrary::Load(ReplayLibrary::FileFor(date), &why);
    ASSERT_TRUE(replay) << why;
    // The maps must be equal, so the recording holds this one option and no entry for
    // Option_LargeText, which was not set.
    EXPECT_EQ(replay->options, (std::map<std::string, std::string>{{"Option_BarSpeed", "50"}}));

    PreferenceStore::Current().SetString("Option_BarSpeed", "100");
    // The recording knows nothing of this option. While watching, the read below must give its
    // fallback 0 and not the stored 1.
    PreferenceStore::Current().SetInt("Option_LargeText", 1);
    ASSERT_TRUE(Widgets::Click(kInterface + "ResultsMenu/Panel/Row1/Watch"));
    ASSERT_TRUE(app.StepUntil([&] { return ReplayPlayer::Active() != nullptr; }, 5));
    app.Frame();
    // Both the stored value and the fallback are "100" here, so "50" can only come from the
    // recording.
    EXPECT_EQ(PreferenceStore::Current().GetString("Option_BarSpeed", "100"), "50");
    EXPECT_EQ(PreferenceStore::Current().GetInt("Option_LargeText", 0), 0);
    ASSERT_TRUE(app.StepUntil([&] { return ReplayPlayer::Active() == nullptr; }, 60 * 30));
    EXPECT_EQ(PreferenceStore::Current().GetString("Option_BarSpeed", ""), "100");
    EXPECT_EQ(PreferenceStore::Current().GetInt("Option_LargeText", 0), 1);
}

}  // namespace
}  // namespace vekt
