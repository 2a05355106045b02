#include <algorithm>
#include <memory>

#include "UiLab.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/widgets/Text.h"
#include "ui/CountDownDigitCounter.h"
#include "ui/DigitCounter.h"
#include "ui/PlayerOptions.h"
#include "ui/TextColorSizeController.h"

namespace vekt {
namespace {

/// A flashing text over a store of the test's own, with the reduced-motion option on or off.
class ReducedMotionTest : public UiLab, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PreferenceStore::SetCurrent(store.get());
        PlayerOptions::SetSwitch(PlayerOptions::kReducedMotion, GetParam());
        Build(R"({"objects":[{"name":"Label","components":[
            {"type":"Text","text":"x","fontSize":40,"color":[1,1,1,1]},{"type":"TextColorSizeController"}]},
          {"name":"Counter","components":[{"type":"DigitCounter","imgDigits":["D0"]}]},
          {"name":"D0","components":[{"type":"Image","color":[0.5,0.5,1,1]}]},
          {"name":"Timer","components":[{"type":"CountDownDigitCounter","dgcntrCounter":"Counter"}]}]})");
        app.Frame();
        text = Get<Text>("Label");
        effect = Get<TextColorSizeController>("Label");
    }
    void TearDown() override { PreferenceStore::SetCurrent(nullptr); }

    TempFolder folder;
    std::unique_ptr<PreferenceStore> store = std::make_unique<PreferenceStore>(folder / "prefs.sqlite3");
    Text* text = nullptr;
    TextColorSizeController* effect = nullptr;
};

// A colour flash blinks, or with reduced motion stands as a steady highlight; both end on the original colour.
TEST_P(ReducedMotionTest, AColourFlashBlinksOrHoldsSteady) {
    effect->FlashColor(Color::Red(), 0.1f, 0.1f, 1.0f);
    int frames = 0;
    int highlighted = 0;
    for (; frames < 50; ++frames) {
        app.Frame();
        if (text->color == Color::Red()) ++highlighted;
    }
    if (GetParam()) {
        EXPECT_EQ(highlighted, frames);
    } else {
        EXPECT_GT(highlighted, frames / 4);
        EXPECT_LT(highlighted, frames * 3 / 4);
    }
    app.StepSeconds(0.5f);
    EXPECT_EQ(text->color, Color::White());
}

// A size pulse changes the size only without reduced motion.
TEST_P(ReducedMotionTest, ASizePulseOnlyWithoutReducedMotion) {
    effect->FlashSize(60, 0.1f, 0.1f, 1.0f);
    bool grew = false;
    for (int frame = 0; frame < 50; ++frame) {
        app.Frame();
        grew = grew || text->fontSize == 60;
    }
    EXPECT_EQ(grew, !GetParam());
    app.StepSeconds(0.5f);
    EXPECT_EQ(text->fontSize, 40);
}

// Each second of a count-down fades out, or with reduced motion stands at its colour.
TEST_P(ReducedMotionTest, ACountDownFadesOnlyWithoutReducedMotion) {
    auto* counter = Get<DigitCounter>("Counter");
    Get<CountDownDigitCounter>("Timer")->StartTimer(3.0f);
    float faintest = 1.0f;
    for (int frame = 0; frame < 90; ++frame) {
        app.Frame();
        faintest = std::min(faintest, counter->GetColor().a);
    }
    if (GetParam()) {
        EXPECT_EQ(faintest, 1.0f);
    } else {
        EXPECT_LT(faintest, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Motion, ReducedMotionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace
}  // namespace vekt
