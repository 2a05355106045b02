/*
 * Checks that a results menu writes a finished game's figures to its texts, hands them to two
 * score boards and leaves them in the preference file for another board to load. SetUp makes a
 * fresh store current before BuildMenu creates the boards and the menu, and Cell then reads the
 * ranked texts back by path. Each test must therefore call BuildMenu before it touches the results
 * pointer.
 */
#include <filesystem>

#include "UiLab.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/Text.h"
#include "records/ScoreRudeRuru.h"
#include "support/ProcessFolder.h"
#include "ui/MenuResults.h"

namespace vekt {
namespace {

/// A results menu over both boards, on a fresh preference file of its own.
class ResultsTest : public UiLab {
protected:
    void SetUp() override {
        // The test's own name is part of the folder name, so two tests of this fixture in one run
        // get separate preference files.
        folder = ProcessFolder() /
                 ("vekt-results-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same name can come up again in a later run, so leftovers are deleted first; old
        // scores would otherwise fill the board that a test expects to be empty.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        store = std::make_unique<PreferenceStore>(folder / "prefs.sqlite3");
        PreferenceStore::SetCurrent(store.get());
    }
    void TearDown() override {
        // The order matters: the current store is a raw pointer, so it is cleared before the store
        // is destroyed, and the store goes before the folder that holds its file.
        PreferenceStore::SetCurrent(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }
    void BuildMenu() {
        std::string cells;
        // Each of the nine cells is written twice under one name: as a child object in cells and
        // as the menu's reference to it in fields. For "1st" the first reference is
        // "levelsPlayed_1stByBallsCollected":"Results/levelsPlayed_1stByBallsCollected". Both
        // strings open every entry with a comma because they are appended after existing entries.
        for (const char* rank : {"1st", "2nd", "3rd"}) {
            for (const char* column : {"levelsPlayed_", "ballsCollected_", "dateTimeAchieved_"}) {
                const std::string name = std::string(column) + rank + "ByBallsCollected";
                cells += ",{\"name\":\"" + name + "\",\"components\":[{\"type\":\"Text\"}]}";
                fields += ",\"" + name + "\":\"Results/" + name + "\"";
            }
        }
        Build(std::string(R"({"objects":[
          {"name":"ByBalls","components":[{"type":"ScoreRudeRuru","typeOfBoard":"ByBallsCollected"}]},
          {"name":"ByLevels","components":[{"type":"ScoreRudeRuru","typeOfBoard":"ByLevelPlayed"}]},
          {"name":"Results","active":false,"components":[{"type":"MenuResults",
             "scoreRudeRuruByBallsCollected":"ByBalls","scoreRudeRuruByLevelsPlayed":"ByLevels",
             "txtResultMessage":"Results/Message","txtDateTime":"Results/Date")") +
              fields + R"(}],
           "children":[{"name":"Message","components":[{"type":"Text"}]},
                       {"name":"Date","components":[{"type":"Text"}]})" +
                  cells + "]}]}");
        results = Get<MenuResults>("Results");
    }
    std::string Cell(const char* column, const char* rank) {
        return Get<Text>(std::string("Results/") + column + rank + "ByBallsCollected")->GetText();
    }
    std::filesystem::path folder;
    std::unique_ptr<PreferenceStore> store;
    std::string fields;
    MenuResults* results = nullptr;
};

TEST_F(ResultsTest, AnEmptyBoardShowsDashesInEveryCell) {
    BuildMenu();
    results->ShowMenu(true);
    for (const char* rank : {"1st", "2nd", "3rd"}) {
        EXPECT_EQ(Cell("levelsPlayed_", rank), "---");
        EXPECT_EQ(Cell("ballsCollected_", rank), "---");
        EXPECT_EQ(Cell("dateTimeAchieved_", rank), "---");
    }
    // The date is filled as soon as the menu opens, even though no result was set, and hiding the
    // menu empties it again.
    EXPECT_FALSE(Get<Text>("Results/Date")->GetText().empty());
    results->ShowMenu(false);
    EXPECT_EQ(Get<Text>("Results/Date")->GetText(), "");
}

TEST_F(ResultsTest, AResultIsWrittenSubmittedToBothBoardsAndKeptAcrossRuns) {
    BuildMenu();
    results->ShowMenu(true);
    results->SetResult(7, 42, "2026/12/22 - 10:00:00");
    results->Refresh();
    EXPECT_EQ(Get<Text>("Results/Message")->GetText(),
              "A total of 42 balls have been collected after playing 7 levels");
    EXPECT_EQ(Get<Text>("Results/Date")->GetText(), "2026/12/22 - 10:00:00");
    EXPECT_EQ(Cell("levelsPlayed_", "1st"), "007");
    EXPECT_EQ(Cell("ballsCollected_", "1st"), "042");
    EXPECT_EQ(Cell("dateTimeAchieved_", "1st"), "2026/12/22 - 10:00:00");
    EXPECT_EQ(Cell("levelsPlayed_", "2nd"), "---");

    results->SetResult(2, 1234, "2026/12/22 - 11:00:00");
    results->Refresh();
    // More balls take first place and push the earlier 42 down to second. Counts are padded to
    // three digits, but a fourth digit is kept, so 1234 is shown whole.
    EXPECT_EQ(Cell("ballsCollected_", "1st"), "1234");
    EXPECT_EQ(Cell("ballsCollected_", "2nd"), "042");

    int levels = 0;
    int balls = 0;
    std::string date;
    ScoreRudeRuru* byLevels = Get<ScoreRudeRuru>("ByLevels");
    // This board ranks by levels, so the first game leads with 7 levels against 2, although it
    // collected fewer balls.
    ASSERT_TRUE(byLevels->Check(0, 1, levels, balls, date));
    EXPECT_EQ(levels, 7);

    // A board outside the scene starts without the menu's results, so the 1234 it answers after
    // Load has to come from what was saved in the store.
    ScoreRudeRuru fresh;
    fresh.typeOfBoard = ScoreRudeRuru::OrderType::ByBallsCollected;
    fresh.SetNameID("Rude Ruru");
    fresh.Load();
    ASSERT_TRUE(fresh.Check(0, 1, levels, balls, date));
    EXPECT_EQ(balls, 1234);
}

}  // namespace
}  // namespace vekt
