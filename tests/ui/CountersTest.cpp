/*
 * Drives a digit counter directly, through a countdown timer and through a menu, and reads back
 * its digits, value and colour. The fixture gives the counter four images and ten sprites named
 * after their digits, so the display can be compared as a string. The timer and the menu both
 * write to that one counter. Times are reached by stepping frames, 60 to a second.
 */
#include <memory>

#include "UiLab.h"
#include "platform/time/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Sprite.h"
#include "ui/CountDownDigitCounter.h"
#include "ui/DigitCounter.h"
#include "ui/MenuCounters.h"

namespace vekt {
namespace {

class CountersTest : public UiLab {
protected:
    void SetUp() override {
        Build(R"({"objects":[
          {"name":"Counter","components":[{"type":"DigitCounter","imgDigits":["D0","D1","D2","D3"]}]},
          {"name":"D0","components":[{"type":"Image","color":[0.5,0.5,1,1]}]},
          {"name":"D1","components":[{"type":"Image","color":[0.5,0.5,1,1]}]},
          {"name":"D2","components":[{"type":"Image","color":[0.5,0.5,1,1]}]},
          {"name":"D3","components":[{"type":"Image","color":[0.5,0.5,1,1]}]},
          {"name":"Timer","components":[{"type":"CountDownDigitCounter","dgcntrCounter":"Counter","flashOnDuration":0.5}]},
          {"name":"Panel","components":[{"type":"MenuCounters","dgcntrBallCount":"Counter"}]}
        ]})");
        counter = Get<DigitCounter>("Counter");
        // The position in the template list is the digit it draws, and the name lets Shown tell
        // the sprites apart.
        for (int d = 0; d < 10; ++d) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = std::to_string(d);
            counter->sprDigitTemplates.push_back(sprite);
        }
    }
    /// What the positions show, highest first; "." for a hidden position.
    std::string Shown() const {
        std::string out;
        // Index 0 of imgDigits is the lowest digit, so the loop runs down from 3 to spell the
        // number as it is read. A visible position without a sprite gives "?", which no test
        // expects.
        for (int k = 3; k >= 0; --k) {
            Image* image = counter->imgDigits[static_cast<std::size_t>(k)].Get();
            out += !image->gameObject().activeSelf() ? "." : image->sprite ? image->sprite->name : "?";
        }
        return out;
    }
    DigitCounter* counter = nullptr;
};

TEST_F(CountersTest, DigitsAreDrawnLowestFirstWithOrWithoutLeadingZeros) {
    app.Frame();
    struct Case {
        int value;
        bool hideLeading;
        const char* shown;
    };
    // Only the lowest four digits fit: 12345 shows 2345. Hiding depends on the size of the whole
    // number, so 10000 keeps its four zeros visible, while 105 hides one position and 0 still
    // shows its last digit.
    for (const Case& c : {Case{42, false, "0042"}, Case{12345, false, "2345"}, Case{0, true, "...0"},
                          Case{7, true, "...7"}, Case{105, true, ".105"}, Case{1000, true, "1000"},
                          Case{10000, true, "0000"}}) {
        counter->hideHigherDigitsWhenNotUsed = c.hideLeading;
        counter->SetValue(c.value);
        EXPECT_EQ(Shown(), c.shown) << c.value;
    }
    // Leading zeros are still set to be hidden from the last case, yet a negative value must leave
    // four visible zeros and must not hide the counter.
    counter->SetValue(-1);
    EXPECT_EQ(Shown(), "0000");
    EXPECT_FALSE(counter->Hidden());
}

TEST_F(CountersTest, MenuCountersWritesZeroAtStartAndCountersShowOnceWritten) {
    // The first frame is what makes the menu write its zero; without it the value would not have
    // been set yet.
    app.Frame();
    EXPECT_FALSE(counter->Hidden());
    EXPECT_EQ(counter->Value(), 0);
    counter->SetHidden(true);
    EXPECT_FALSE(counter->imgDigits[0]->gameObject().activeSelf());
    Get<MenuCounters>("Panel")->SetBallCount(31);
    EXPECT_EQ(Shown(), "0031");
}

// The counter shows the whole seconds left, rounded down, so a 3 s timer starts at 2 and never
// shows 3. Stepping four seconds leaves one to spare for seeing the counter hidden and its value
// back at -1.
TEST_F(CountersTest, CountDownShowsEachWholeSecondBelowItsLengthThenHides) {
    auto* timer = Get<CountDownDigitCounter>("Timer");
    app.Frame();
    timer->StartTimer(3.0f);
    EXPECT_FALSE(counter->Hidden());
    std::vector<int> seen;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        app.Frame();
        if (!counter->Hidden() && (seen.empty() || seen.back() != counter->Value())) seen.push_back(counter->Value());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(counter->Hidden());
    EXPECT_FALSE(timer->IsCountingDown());
    EXPECT_EQ(counter->Value(), -1);
}

TEST_F(CountersTest, CountDownKeepsCountingButStopsFadingWhileTheClockIsStopped) {
    auto* timer = Get<CountDownDigitCounter>("Timer");
    app.Frame();
    timer->StartTimer(3.0f);
    // Six frames are 0.1 s, part of the 0.5 s fade, so the alpha has dropped but no new number is
    // due.
    app.StepFrames(6);
    const float faded = counter->GetColor().a;
    EXPECT_LT(faded, 1.0f);
    Time::SetTimeScale(0.0f);
    const int before = counter->Value();
    // After 36 frames, 0.6 s, the number is still the first one; after 76, about 1.27 s, one
    // second boundary has passed. The count thus runs on real time while the fade, on game time,
    // stands still.
    app.StepFrames(30);
    EXPECT_EQ(counter->GetColor().a, faded);
    app.StepFrames(40);
    EXPECT_EQ(counter->Value(), before - 1);
    EXPECT_EQ(counter->GetColor().a, 1.0f);  // a new number starts in full colour
}

TEST_F(CountersTest, AFadeTimeOfZeroShowsTheFadedColourAtOnce) {
    auto* timer = Get<CountDownDigitCounter>("Timer");
    app.Frame();
    timer->flashOnDuration = 0.0f;
    timer->StartTimer(3.0f);
    app.StepFrames(2);
    EXPECT_EQ(counter->GetColor().a, timer->targetOffAlpha);
}

TEST_F(CountersTest, FlashBlinksOnGameTimeAndRestoresTheCountersOwnColour) {
    app.Frame();
    // Red phases begin at 0, 0.4, 0.8 and 1.2 s; the next would begin at 1.6 s, after the 1.5 s
    // are over. The counter's own green is 0.5, so a green of 0 identifies the flash colour.
    counter->FlashColor(Color::Red(), 0.2f, 0.2f, 1.5f);
    EXPECT_TRUE(counter->isFlashingColor);
    EXPECT_EQ(counter->GetColor().g, 0.0f);
    int blinks = 0;
    // Starts true because the flash turns red within the call, so the loop counts only the returns
    // to red.
    bool wasRed = true;
    for (int frame = 0; frame < 120; ++frame) {
        app.Frame();
        const bool red = counter->GetColor().g == 0.0f;
        if (red && !wasRed) ++blinks;
        wasRed = red;
    }
    EXPECT_EQ(blinks, 3);  // four red phases in all, the first at the call
    EXPECT_FALSE(counter->isFlashingColor);
    EXPECT_EQ(counter->GetColor().g, 0.5f);
}

}  // namespace
}  // namespace vekt
