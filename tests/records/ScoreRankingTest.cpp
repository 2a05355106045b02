/*
 * Checks how a score board orders, trims and looks up its records in memory, without saving or
 * loading them. Tests submit games to a board from the fixture and read it back with Ranks(),
 * which asks Check() for each rank from 1 to GetMaxRank(). typeOfBoard decides whether balls or
 * levels count first, and the two comparers behind these orders are also tried directly. The last
 * test covers the name and the settings that come from scene data.
 */
#include <gtest/gtest.h>

#include "RecordsFixture.h"
#include "platform/scene/SceneBuilder.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

using Order = ScoreRudeRuru::OrderType;
using Record = ScoreRudeRuru::ScoreRecord;

class ScoreRankingTest : public RecordsFixture {};

// Reduces records to their ball counts in the order given, so that a ranking can be compared as
// one list.
std::vector<int> Balls(const std::vector<Record>& records) {
    std::vector<int> out;
    for (const auto& r : records) out.push_back(r.totalBallsCollected);
    return out;
}

TEST_F(ScoreRankingTest, KeepsTheBestMaxRankByBallsCollected) {
    ScoreRudeRuru* board = MakeBoard(Order::ByBallsCollected);
    board->Submit(0, 2, 100, "2026/01/01 - 10:00:00");
    board->Submit(0, 9, 300, "2026/01/02 - 10:00:00");
    board->Submit(0, 1, 200, "2026/01/03 - 10:00:00");
    EXPECT_EQ(Balls(Ranks(*board)), (std::vector<int>{300, 200, 100}));

    // 50 would be fourth on a board of three and is dropped, while 150 below takes the place of
    // 100.
    board->Submit(0, 4, 50, "2026/01/04 - 10:00:00");
    EXPECT_EQ(Balls(Ranks(*board)), (std::vector<int>{300, 200, 100}));
    board->Submit(0, 4, 150, "2026/01/05 - 10:00:00");
    EXPECT_EQ(Balls(Ranks(*board)), (std::vector<int>{300, 200, 150}));
    // Ranks() does not look past maxRank, so the list itself is measured to show that surplus
    // records are removed and not just hidden.
    EXPECT_EQ(board->board.at(0).size(), 3u);
}

TEST_F(ScoreRankingTest, LevelBoardRanksLevelsBeforeBalls) {
    ScoreRudeRuru* board = MakeBoard(Order::ByLevelPlayed);
    board->Submit(0, 4, 500, "2026/01/01 - 10:00:00");
    board->Submit(0, 5, 10, "2026/01/02 - 10:00:00");
    const auto ranks = Ranks(*board);
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0], Record(5, 10, "2026/01/02 - 10:00:00"));
    EXPECT_EQ(ranks[1], Record(4, 500, "2026/01/01 - 10:00:00"));
}

TEST_F(ScoreRankingTest, ComparersBreakTiesByTheOtherCountThenTheEarlierDate) {
    // One second apart across the end of a year. With the year first and zero-padded fields, text
    // order is also time order.
    const Record early(3, 40, "2025/12/31 - 23:59:59");
    const Record late(3, 40, "2026/01/01 - 00:00:00");
    // A negative sign puts x ahead of y. In the first case the orders disagree: 50 balls beat 40,
    // but 9 levels beat 1. In the next two, one count ties and the other decides; x has the later
    // date "b" there and still wins, so the date comes last.
    struct Case {
        Record x, y;
        int byBalls, byLevels;  // sign of Compare(x, y)
    } cases[] = {
        {Record(1, 50, "b"), Record(9, 40, "a"), -1, 1},
        {Record(4, 40, "b"), Record(3, 40, "a"), -1, -1},
        {Record(3, 41, "b"), Record(3, 40, "a"), -1, -1},
        {early, late, -1, -1},
        {late, early, 1, 1},
        {early, early, 0, 0},
    };
    const ScoreRudeRuru::DecendingBallsCollected byBalls;
    const ScoreRudeRuru::DecendingLevelPlayed byLevels;
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x.dateTime + " vs " + c.y.dateTime);
        EXPECT_EQ(sign(byBalls.Compare(c.x, c.y)), c.byBalls);
        EXPECT_EQ(sign(byLevels.Compare(c.x, c.y)), c.byLevels);
    }
}

TEST_F(ScoreRankingTest, SubmittedTiesRankTheEarlierGameFirst) {
    ScoreRudeRuru* board = MakeBoard(Order::ByBallsCollected);
    board->Submit(0, 3, 40, "2026/03/01 - 12:00:00");
    board->Submit(0, 3, 40, "2026/02/01 - 12:00:00");
    // The latest of the three games ranks first through its 5 levels; the date decides only
    // between the two that tie on both counts.
    board->Submit(0, 5, 40, "2026/04/01 - 12:00:00");
    const auto ranks = Ranks(*board);
    ASSERT_EQ(ranks.size(), 3u);
    EXPECT_EQ(ranks[0].levelPlayed, 5);
    EXPECT_EQ(ranks[1].dateTime, "2026/02/01 - 12:00:00");
    EXPECT_EQ(ranks[2].dateTime, "2026/03/01 - 12:00:00");
}

TEST_F(ScoreRankingTest, CheckOutsideTheBoardAnswersPlaceholders) {
    ScoreRudeRuru* board = MakeBoard(Order::ByBallsCollected);
    int levels = 7, balls = 7;
    std::string date = "x";
    EXPECT_FALSE(board->Check(0, 1, levels, balls, date));

    board->Submit(0, 2, 30, "2026/01/01 - 10:00:00");
    board->Submit(1, 9, 900, "2026/01/01 - 10:00:00");
    // The game for level 1 leaves no list behind, not even an empty one.
    EXPECT_EQ(board->board.count(1), 0u);
    EXPECT_TRUE(board->Check(0, 1, levels, balls, date));
    EXPECT_EQ(Record(levels, balls, date), Record(2, 30, "2026/01/01 - 10:00:00"));

    struct Case {
        // Levels 1 and -1 have no list, ranks 0 and -3 lie below the first rank, rank 2 is within
        // maxRank but past the single record, and rank 4 is past the maxRank of 3.
        int level, rank;
    } outside[] = {{1, 1}, {-1, 1}, {0, 0}, {0, -3}, {0, 2}, {0, 4}};
    for (const Case& c : outside) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " rank " + std::to_string(c.rank));
        // Filled with other values before each call, so the match with Record() shows that a
        // failed Check() still overwrites all three outputs.
        levels = balls = 7;
        date = "x";
        EXPECT_FALSE(board->Check(c.level, c.rank, levels, balls, date));
        EXPECT_EQ(Record(levels, balls, date), Record());
    }
}

TEST_F(ScoreRankingTest, RankBeyondMaxRankIsOutsideEvenWhenTheListIsLonger) {
    ScoreRudeRuru* board = MakeBoard(Order::ByBallsCollected, 5);
    for (int i = 1; i <= 5; ++i) board->Submit(0, i, i * 10, "2026/01/01 - 10:00:00");
    // Lowering maxRank does not trim the five records already held. Rank 4, with 20 balls, is
    // still in the list but is refused.
    board->maxRank = 3;
    int levels, balls;
    std::string date;
    EXPECT_TRUE(board->Check(0, 3, levels, balls, date));
    EXPECT_FALSE(board->Check(0, 4, levels, balls, date));
}

TEST_F(ScoreRankingTest, NameIsTrimmedAndSettingsComeFromSceneData) {
    ScoreRudeRuru* board = MakeBoard(Order::ByBallsCollected);
    // Tabs and line ends are trimmed like spaces, while the space inside the name stays.
    board->SetNameID(" \t Rude Ruru \n");
    EXPECT_EQ(board->NameID(), "Rude Ruru");
    board->SetNameID("   ");
    EXPECT_EQ(board->NameID(), "");

    const auto errors = BuildSceneText(R"({"objects":[{"name":"Boards","components":[
        {"type":"ScoreRudeRuru","nameID":"Rude Ruru","typeOfBoard":"ByLevelPlayed","maxRank":5,
         "levelLabel":"L","rankLabel":"R"}]}]})",
                                       "records");
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    const auto* built = scenes.Find("Boards")->GetComponent<ScoreRudeRuru>();
    EXPECT_EQ(built->NameID(), "Rude Ruru");
    EXPECT_EQ(built->GetOrderType(), Order::ByLevelPlayed);
    EXPECT_EQ(built->GetMaxRank(), 5);
    EXPECT_EQ(built->levelLabel, "L");
    EXPECT_EQ(built->rankLabel, "R");
}

}  // namespace
}  // namespace vekt
