/*
 * Checks that game time stands still while at least one ClockStop is held and runs on once the
 * last hold is gone. The tests take and release holds, then use Advance to measure how far the
 * clock moves in a frame of 0.1 s. The clock is static state, so the fixture resets it before and
 * after a test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/time/ClockStop.h"
#include "platform/time/Time.h"

namespace vekt {
namespace {

class ClockStopTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
    // Game seconds that pass in one tenth of a real second.
    static float Advance() {
        const double before = Time::GameTimeExact();
        Time::BeginFrame(0.1f);
        return static_cast<float>(Time::GameTimeExact() - before);
    }
};

TEST_F(ClockStopTest, TheClockRunsOnlyWhileNoStopIsHeldWhateverTheOrderOrRepeats) {
    ClockStop menu;
    ClockStop advert;
    menu.Take();
    advert.Take();
    menu.Take();  // a second take is the same hold
    menu.Release();
    EXPECT_TRUE(Time::IsStopped());
    EXPECT_FLOAT_EQ(Advance(), 0.0f);
    menu.Release();  // releasing twice cannot release the advertisement's hold
    EXPECT_FALSE(menu.IsHeld());
    EXPECT_TRUE(advert.IsHeld());
    EXPECT_FLOAT_EQ(Advance(), 0.0f);
    advert.Release();
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_FLOAT_EQ(Advance(), 0.1f);
}

TEST_F(ClockStopTest, AStopIsGivenBackWhenItsOwnerDiesAndLeavesTheTimeScaleAlone) {
    // At half speed a 0.1 s frame is worth 0.05 s of game time. The scale still reads 0.5 during
    // the stop, so a stop is kept apart from the scale.
    Time::SetTimeScale(0.5f);
    auto owner = std::make_unique<ClockStop>();
    owner->Take();
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Advance(), 0.0f);
    owner.reset();
    EXPECT_FLOAT_EQ(Advance(), 0.05f);
}

TEST_F(ClockStopTest, AStopFromBeforeAResetCannotReleaseOneTakenAfterIt) {
    ClockStop old;
    old.Take();
    Time::Reset();
    EXPECT_FALSE(old.IsHeld());
    ClockStop fresh;
    fresh.Take();
    old.Release();
    EXPECT_TRUE(fresh.IsHeld());
    EXPECT_TRUE(Time::IsStopped());
}

}  // namespace
}  // namespace vekt
