/*
 * Feeds touches, mouse positions and wheel steps to the pinch control and compares the signals it
 * raises, in order, with lists of text. SetUp subscribes to the four signals, and each listener
 * appends a prefix and the rounded value to one shared list, so a single comparison checks which
 * signals came, their values, their order and that nothing else was raised. Tests with several
 * gestures clear that list between them and lift the fingers before the next pinch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TouchLab.h"
#include "camera/PinchZoomTouchControl.h"

namespace vekt {
namespace {

class PinchTest : public TouchLab {
protected:
    PinchTest() : TouchLab("PinchZoomTouchControl") {}
    void SetUp() override {
        app.Frame();
        auto& c = pinch();
        // The prefix names the signal and the number keeps its own sign, so a decrease of -1 reads
        // "--1.000".
        c.DiagonalLengthIncreased.AddListener([this](float v) { raised.push_back("+" + Round(v)); });
        c.DiagonalLengthDecreased.AddListener([this](float v) { raised.push_back("-" + Round(v)); });
        c.DiagonalLengthChanged.AddListener([this](float v) { raised.push_back("=" + Round(v)); });
        c.ScrollWheelRolled.AddListener([this](float v) { raised.push_back("wheel " + Round(v)); });
    }
    PinchZoomTouchControl& pinch() { return Control<PinchZoomTouchControl>(); }
    // Fixed decimals let floats be compared as text, without tiny differences failing a test.
    static std::string Round(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
        return text;
    }
    /// Both fingers go down, then move to the given places in one frame.
    void Pinch(Vector2 a0, Vector2 b0, Vector2 a1, Vector2 b1) {
        // The first finger's event is injected alone and the second's goes through Touch, so that
        // both arrive in the same frame.
        Input::InjectTouch(0, a0, TouchPhase::Began);
        Touch(1, b0, TouchPhase::Began);
        Input::InjectTouch(0, a1, TouchPhase::Moved);
        Touch(1, b1, TouchPhase::Moved);
    }
    void Lift() {
        Input::InjectTouch(0, {}, TouchPhase::Ended);
        Touch(1, {}, TouchPhase::Ended);
    }

    std::vector<std::string> raised;
};

TEST_F(PinchTest, SpreadingAndClosingRaiseTheScaledChangeOfDistance) {
    // The distance grows from 300 to 350. The value is the old length minus the new, times the
    // scale; with the default of -0.02 that is -50 * -0.02 = 1.
    Pinch({350, 1000}, {650, 1000}, {325, 1000}, {675, 1000});
    EXPECT_EQ(raised, (std::vector<std::string>{"+1.000", "=1.000"}));
    EXPECT_FLOAT_EQ(pinch().GetPreviousDiagnalLength(), 300);
    EXPECT_FLOAT_EQ(pinch().GetCurrentDiagnalLength(), 350);
    EXPECT_EQ(pinch().GetPreviousPosition(PinchZoomTouchControl::TouchIndex::Second), (Vector2{650, 1000}));
    Lift();
    raised.clear();
    Pinch({325, 1000}, {675, 1000}, {350, 1000}, {650, 1000});
    EXPECT_EQ(raised, (std::vector<std::string>{"--1.000", "=-1.000"}));
    Lift();

    // With a positive scale the sign, and so the signal, follows the scaled change.
    raised.clear();
    pinch().scalePinch = 0.02f;
    Pinch({350, 1000}, {650, 1000}, {325, 1000}, {675, 1000});
    EXPECT_EQ(raised, (std::vector<std::string>{"--1.000", "=-1.000"}));
}

TEST_F(PinchTest, ParallelFingersOneOrThreeFingersAndAButtonUnderTheFirstRaiseNothing) {
    // Both fingers move by (20, 40), so their distance stays 300 and there is no change to raise.
    Pinch({350, 1000}, {650, 1000}, {370, 1040}, {670, 1040});
    Input::InjectTouch(0, {370, 1040}, TouchPhase::Ended);
    Touch(1, {670, 1040}, TouchPhase::Ended);
    Touch(0, {500, 1000}, TouchPhase::Began);
    Touch(0, {560, 1000}, TouchPhase::Moved);
    Touch(0, {560, 1000}, TouchPhase::Ended);
    Input::InjectTouch(0, {300, 1000}, TouchPhase::Began);
    Input::InjectTouch(1, {500, 1000}, TouchPhase::Began);
    Touch(2, {700, 1000}, TouchPhase::Began);
    Input::InjectTouch(0, {200, 1000}, TouchPhase::Moved);
    Touch(2, {800, 1000}, TouchPhase::Moved);
    for (int f = 0; f < 3; ++f) Input::InjectTouch(f, {0, 0}, TouchPhase::Ended);
    app.Frame();
    EXPECT_EQ(raised, std::vector<std::string>{});
    EXPECT_FLOAT_EQ(pinch().GetCurrentDiagnalLength(), 300) << "the last two-finger frame's values stay";

    // The distance grows by 250, so it is the button under the first finger that keeps the pinch
    // silent.
    Pinch({500, 100}, {500, 1000}, {500, 50}, {500, 1200});
    EXPECT_EQ(raised, std::vector<std::string>{}) << "the first finger is on the button";
    Lift();
    pinch().Pause();
    // The same gesture raised two signals in the first test.
    Pinch({350, 1000}, {650, 1000}, {325, 1000}, {675, 1000});
    EXPECT_EQ(raised, std::vector<std::string>{}) << "paused";
}

TEST_F(PinchTest, WheelStepsAreRaisedTimesTheScrollScale) {
    Input::InjectMouse({500, 1000});
    // Steps within one frame are summed: (1 + 2) * 0.5 = 1.5. The second frame has no wheel input
    // and adds no entry.
    Input::InjectScroll({0, 1});
    Input::InjectScroll({0, 2});
    app.Frame();
    app.Frame();
    Input::InjectScroll({0, -0.5f});
    app.Frame();
    EXPECT_EQ(raised, (std::vector<std::string>{"wheel 1.500", "wheel -0.250"}));

    // Over the button, or sideways only, the wheel zooms nothing.
    raised.clear();
    Input::InjectMouse({500, 100});
    Input::InjectScroll({0, 1});
    app.Frame();
    // The pointer leaves the button first, so the silence that follows comes from the sideways
    // step having no vertical part.
    Input::InjectMouse({500, 1000});
    Input::InjectScroll({1, 0});
    app.Frame();
    EXPECT_EQ(raised, std::vector<std::string>{});
}

}  // namespace
}  // namespace vekt
