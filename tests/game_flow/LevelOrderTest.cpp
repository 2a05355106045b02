/*
 * Checks which level index follows the current one, in sequence and in random order. The calls
 * take the number of levels and a flag for random order; the random tests seed the generator first
 * so that their runs repeat.
 */
#include <gtest/gtest.h>

#include <set>

#include "game_flow/LevelOrder.h"
#include "platform/core/Random.h"

namespace vekt {
namespace {

TEST(LevelOrder, SequenceWrapsFromTheLastLevelToTheFirst) {
    EXPECT_EQ(LevelOrder::First(5, false), 0);
    EXPECT_EQ(LevelOrder::Next(3, 5, false), 4);
    EXPECT_EQ(LevelOrder::Next(4, 5, false), 0);
    EXPECT_EQ(LevelOrder::Next(0, 1, false), 0);
}

TEST(LevelOrder, RandomOrderNeverRepeatsALevelAndVisitsEveryOne) {
    Random::InitState(5);
    std::set<int> seen;
    int level = LevelOrder::First(6, true);
    // The result becomes the next input, so the comparison is with the immediately preceding
    // level; older ones may return.
    for (int i = 0; i < 500; ++i) {
        const int next = LevelOrder::Next(level, 6, true);
        ASSERT_NE(next, level);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, 6);
        seen.insert(next);
        level = next;
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(LevelOrder, RandomOrderAlternatesBetweenTwoAndRepeatsOne) {
    Random::InitState(9);
    EXPECT_EQ(LevelOrder::Next(0, 2, true), 1);
    EXPECT_EQ(LevelOrder::Next(1, 2, true), 0);
    // With a single level there is no other to pick, so the rule against repeats gives way.
    EXPECT_EQ(LevelOrder::Next(0, 1, true), 0);
    EXPECT_EQ(LevelOrder::First(1, true), 0);
}

}  // namespace
}  // namespace vekt
