#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BrannockFixture.h"
#include "platform/storage/PreferenceStore.h"
#include "playfield/DropItem.h"
#include "ui/BarTickSound.h"
#include "ui/BouncingFiller.h"
#include "ui/PlayerOptions.h"
#include "ui/TutorialCards.h"

namespace vekt {
namespace {

/// The size bar of the real game at each stored speed.
class BarSpeedTest : public BrannockTest {
protected:
    void SetUp() override {
        BrannockTest::SetUp();
        PreferenceStore::Current().SetInt(TutorialCards::kSeenKey, 1);
        bar = manager->fillerSize.Get();
        ASSERT_NE(bar, nullptr);
        bar->TenthPassed.AddListener([this] { ++tenths; });
    }
    /// Game seconds per sweep of the bar, from the tenths it passes in a stretch of play.
    float MeasuredSweep() {
        const int before = tenths;
        const float start = Time::TimeSinceLevelLoad();
        app.StepSeconds(4.0f);
        return (Time::TimeSinceLevelLoad() - start) * 10.0f / static_cast<float>(tenths - before);
    }

    BouncingFiller* bar = nullptr;
    int tenths = 0;
};

// A level started at 50 % sweeps the bar in twice the time it takes at 100 %, and 75 % in 4/3 of it; the speed
// is read as each level starts.
TEST_F(BarSpeedTest, ASlowerBarTakesLongerPerSweepInProportion) {
    StartGame();
    const float full = MeasuredSweep();
    EXPECT_NEAR(full, bar->Period() / 2.0f, 0.02f);
    float previous = full;
    for (const int percent : {50, 75}) {
        PlayerOptions::SetBarSpeedPercent(percent);
        // Stored mid-level, it waits for the next level.
        EXPECT_NEAR(MeasuredSweep(), previous, 0.02f) << percent;
        manager->StartNewGame();
        PressStart();
        previous = MeasuredSweep();
        EXPECT_NEAR(previous, full * 100.0f / static_cast<float>(percent), 0.03f) << percent;
    }
}

// Drops at half speed still take the bar's value at the press: each ball is sized from the value the bar shows.
TEST_F(BarSpeedTest, DropsAtHalfSpeedTakeTheBarsValue) {
    PlayerOptions::SetBarSpeedPercent(50);
    StartGame();
    ASSERT_FLOAT_EQ(bar->Speed(), 0.5f);
    std::vector<float> valuesAtDrop;
    Set().ItemDropped.AddListener([&] { valuesAtDrop.push_back(bar->Value()); });
    for (int frame = 0; frame < 6 * 60 && valuesAtDrop.size() < 4; ++frame) {
        VirtualButtons::SetHeld("RudeRuru", frame % 40 == 0);
        app.Frame();
    }
    VirtualButtons::ReleaseAll();
    app.Frame();
    ASSERT_GE(valuesAtDrop.size(), 3u);
    std::vector<DropItem*> items;
    Set().gameObject().GetComponentsInChildren(items);
    ASSERT_EQ(items.size(), valuesAtDrop.size());
    const Dropper& dropper = *manager->CurrentDropper();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float scale = items[i]->transform().localScale().x;
        bool matches = false;
        for (const DropItemConfigSet& kind : dropper.dropItemList) {
            const MinMax r = kind.scaleRange;
            matches = matches || std::abs(scale - (r.min + (r.max - r.min) * valuesAtDrop[i])) < 1e-4f;
        }
        EXPECT_TRUE(matches) << "ball " << i << " scale " << scale << " bar " << valuesAtDrop[i];
    }
    // The values are spread over the bar, not one size each time.
    EXPECT_NE(valuesAtDrop.front(), valuesAtDrop.back());
}

// The tick sounds ten times a sweep while the option is on, at any speed, and not at all when it is switched off.
TEST_F(BarSpeedTest, TheTickSoundsAtEachTenthWhileItIsOn) {
    auto* tick = app.Scenes().Find("Interface/Controls/SizeBar")->GetComponent<BarTickSound>();
    ASSERT_NE(tick, nullptr);
    PlayerOptions::SetBarSpeedPercent(50);
    StartGame();
    EXPECT_FALSE(tick->IsOn());
    app.StepSeconds(1.0f);
    EXPECT_EQ(tick->TicksPlayed(), 0);
    PlayerOptions::SetSwitch(PlayerOptions::kBarTick, true);
    const int before = tenths;
    app.StepSeconds(2.0f);
    EXPECT_GT(tenths, before);
    EXPECT_EQ(tick->TicksPlayed(), tenths - before);
    // Two seconds at half speed: one sweep a second.
    EXPECT_NEAR(tick->TicksPlayed(), 2.0f * 10.0f / bar->Period(), 1.0f);
    PlayerOptions::SetSwitch(PlayerOptions::kBarTick, false);
    const int played = tick->TicksPlayed();
    app.StepSeconds(1.0f);
    EXPECT_EQ(tick->TicksPlayed(), played);
}

}  // namespace
}  // namespace vekt
