#include <gtest/gtest.h>

#include "RecordsFixture.h"
#include "records/LifetimeStatistics.h"

namespace vekt {
namespace {

class LifetimeStatisticsTest : public RecordsFixture {
protected:
    LifetimeStatistics* Make() { return GameObject::Create("Lifetime")->AddComponent<LifetimeStatistics>(); }
    /// Opens the file again, as the next start of the game does, and reads the figures from it.
    LifetimeStatistics* Reopened() {
        PreferenceStore::SetCurrent(nullptr);
        store = std::make_unique<PreferenceStore>(folder / "prefs.sqlite3");
        PreferenceStore::SetCurrent(store.get());
        return Make();
    }
    static GameTally Game(int seed) {
        GameTally g;
        g.shakesUsed = seed % 4;
        g.bonusesTaken = seed % 2;
        g.secondsPlayed = 60.0 + seed;
        g.AddLevel("LEVEL_A", 100, 40 + seed, false, 80.0);
        // Perfect games of B get faster as they go, then one slower comes last.
        if (seed % 3 == 0) g.AddLevel("LEVEL_B", 40 + seed, 40 + seed, true, seed == 51 ? 99.0 : 90.0 - seed);
        return g;
    }
};

// Fifty-two games add up, and after a restart the sums, the best of each template and the latest fifty games'
// balls (the oldest two gone) read back as they were.
TEST_F(LifetimeStatisticsTest, GamesAddUpAndReadBackAfterARestart) {
    LifetimeStatistics* stats = Make();
    GameTally expected;
    std::vector<int> balls;
    for (int seed = 0; seed < 52; ++seed) {
        const GameTally g = Game(seed);
        stats->Record(g);
        expected.levels += g.levels;
        expected.perfectCompletions += g.perfectCompletions;
        expected.ballsDropped += g.ballsDropped;
        expected.ballsCollected += g.ballsCollected;
        expected.shakesUsed += g.shakesUsed;
        expected.bonusesTaken += g.bonusesTaken;
        expected.secondsPlayed += g.secondsPlayed;
        balls.push_back(g.ballsCollected);
    }
    balls.erase(balls.begin(), balls.begin() + 2);

    const LifetimeStatistics* after = Reopened();
    EXPECT_EQ(after->Games(), 52);
    const GameTally& t = after->Totals();
    EXPECT_EQ(t.levels, expected.levels);
    EXPECT_EQ(t.perfectCompletions, expected.perfectCompletions);
    EXPECT_EQ(t.ballsDropped, expected.ballsDropped);
    EXPECT_EQ(t.ballsCollected, expected.ballsCollected);
    EXPECT_EQ(t.shakesUsed, expected.shakesUsed);
    EXPECT_EQ(t.bonusesTaken, expected.bonusesTaken);
    EXPECT_NEAR(t.secondsPlayed, expected.secondsPlayed, 0.5);
    EXPECT_EQ(after->LastGames(), balls);
    ASSERT_EQ(t.templates.size(), 2u);
    EXPECT_EQ(t.templates.at("LEVEL_A").mostCollected, 40 + 51);
    EXPECT_EQ(t.templates.at("LEVEL_A").fastestPerfectMs, -1);  // never perfect
    EXPECT_EQ(t.templates.at("LEVEL_B").mostCollected, 40 + 51);
    EXPECT_EQ(t.templates.at("LEVEL_B").fastestPerfectMs, (90 - 48) * 1000);
}

// A damaged chart list in the store drops the parts that are not counts and keeps the rest.
TEST_F(LifetimeStatisticsTest, AChartListWithForeignTextKeepsItsCounts) {
    store->SetString("Stats_LastGames", "12,x,-3,,7,99999999999");
    EXPECT_EQ(Make()->LastGames(), (std::vector<int>{12, 7}));
}

}  // namespace
}  // namespace vekt
