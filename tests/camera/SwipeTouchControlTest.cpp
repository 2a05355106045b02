/*
 * Feeds finger and mouse movement into a swipe control on a 1000 x 2000 pixel screen and compares
 * the signals it raises. SetUp subscribes to five signals, and their listeners append text to one
 * shared list, so a comparison checks values and order at once. The helpers Touch, Mouse and
 * MoveMouse run a frame after injecting, which makes one call one measured step. Direct
 * Input::Inject calls run no frame, so they gather several events into the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TouchLab.h"
#include "camera/OrthogonalSwipeTouchControl.h"

namespace vekt {
namespace {

/// What one control raised, in order: "Swipen x y", "+X v", "-X v", "+Y v", "-Y v".
class SwipeTest : public TouchLab {
protected:
    SwipeTest() : TouchLab("OrthogonalSwipeTouchControl") {}
    void SetUp() override {
        app.Frame();  // the screen size is read before the first frame
        auto& c = swipe();
        c.Swipen.AddListener([this](Vector2 v) { Note("Swipen", v.x, v.y); });
        c.PositiveXSwipen.AddListener([this](float v) { Note("+X", v); });
        c.NegativeXSwipen.AddListener([this](float v) { Note("-X", v); });
        c.PositiveYSwipen.AddListener([this](float v) { Note("+Y", v); });
        c.NegativeYSwipen.AddListener([this](float v) { Note("-Y", v); });
    }
    OrthogonalSwipeTouchControl& swipe() { return Control<OrthogonalSwipeTouchControl>(); }
    // The second value is written for "Swipen" alone; the axis signals carry one number, so their
    // b is dropped.
    void Note(const char* what, float a, float b = 0) {
        raised.push_back(std::string(what) + " " + Round(a) + (std::string(what) == "Swipen" ? " " + Round(b) : ""));
    }
    // Three decimals hide float noise and still show one pixel across, 1 / 1000 = 0.001.
    static std::string Round(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
        return text;
    }

    std::vector<std::string> raised;
};

// One movement from a common start, in pixels; an empty expected list means that nothing may be
// raised.
struct MoveCase {
    const char* name;
    float dx, dy;
    bool discardFast;
    std::vector<std::string> expected;
};

TEST_F(SwipeTest, AFramesMovementIsRaisedAsScreenFractionsOnItsDominantAxis) {
    // Pixels are divided by the screen size before the axes are compared. {20, 40} gives 20 / 1000
    // and 40 / 2000, both 0.020, and the tie goes to Y; {30, 30} gives 0.030 against 0.015, so X
    // wins.
    const MoveCase cases[] = {
        {"TwentyRight", 20, 0, true, {"Swipen 0.020 0.000", "+X 0.020"}},
        {"ExactlyOnePixel", 1, 0, true, {}},
        {"TooFast", 60, 0, true, {}},
        {"FastKept", 60, 0, false, {"Swipen 0.060 0.000", "+X 0.060"}},
        {"EqualFractionsGoToY", 20, 40, true, {"Swipen 0.020 0.020", "+Y 0.020"}},
        {"ThirtyRightThirtyUp", 30, 30, true, {"Swipen 0.030 0.015", "+X 0.030"}},
        {"Down", 0, -40, true, {"Swipen 0.000 -0.020", "-Y -0.020"}},
        {"Left", -25, 10, true, {"Swipen -0.025 0.005", "-X -0.025"}},
    };
    // Well above the button, which ends at y 200, so none of the cases touches it.
    const Vector2 start{500, 1000};
    for (const MoveCase& c : cases) {
        swipe().discardFastSingleSwipe = c.discardFast;
        // The same movement with a finger, then with the mouse.
        raised.clear();
        Touch(0, start, TouchPhase::Began);
        Touch(0, start + Vector2{c.dx, c.dy}, TouchPhase::Moved);
        EXPECT_EQ(raised, c.expected) << c.name << " by touch";
        // The finger is lifted and one more frame runs before the list is cleared, so the mouse
        // drag starts with no touch left over and an empty list.
        Touch(0, start + Vector2{c.dx, c.dy}, TouchPhase::Ended);
        app.Frame();
        raised.clear();
        Mouse(start, true);
        MoveMouse(start + Vector2{c.dx, c.dy});
        EXPECT_EQ(raised, c.expected) << c.name << " by mouse";
        // Without this release the next case's touch would begin while the mouse button is still
        // held.
        Mouse(start + Vector2{c.dx, c.dy}, false);
    }
}

TEST_F(SwipeTest, EachFrameIsMeasuredFromTheLastAndAStillFingerPausesTheDrag) {
    // The scale applies to the axis signal and not to the vector: 20 px is 0.020 in Swipen, but
    // 0.020 * 90 = 1.800 in +X.
    swipe().xScale = 90;
    Touch(0, {500, 1000}, TouchPhase::Began);
    Touch(0, {520, 1000}, TouchPhase::Moved);
    Touch(0, {540, 1000}, TouchPhase::Moved);
    app.Frame();  // held still
    // Measured from 540, the last position, so 10 px gives 0.010 and 0.010 * 90 = 0.900.
    Touch(0, {550, 1000}, TouchPhase::Moved);
    EXPECT_EQ(raised, (std::vector<std::string>{"Swipen 0.020 0.000", "+X 1.800", "Swipen 0.020 0.000", "+X 1.800",
                                                "Swipen 0.010 0.000", "+X 0.900"}));
}

TEST_F(SwipeTest, ADragThatBeginsOnAButtonRaisesNothingUntilItEnds) {
    Touch(0, {500, 100}, TouchPhase::Began);
    // The finger leaves the button at y 200 and goes on in 20 px steps that would count in a drag
    // begun elsewhere. Where the drag began decides for its whole length.
    for (float y = 120; y < 1000; y += 20) Touch(0, {500, y}, TouchPhase::Moved);
    Touch(0, {500, 1000}, TouchPhase::Ended);
    Mouse({500, 100}, true);
    for (float y = 120; y < 1000; y += 20) MoveMouse({500, y});
    Mouse({500, 1000}, false);
    EXPECT_EQ(raised, std::vector<std::string>{});
    EXPECT_FALSE(swipe().IsDragging());

    // The next drag on the playfield swipes as usual.
    Touch(0, {500, 1000}, TouchPhase::Began);
    Touch(0, {500, 1020}, TouchPhase::Moved);
    EXPECT_EQ(raised, (std::vector<std::string>{"Swipen 0.000 0.010", "+Y 0.010"}));
}

TEST_F(SwipeTest, ADragOverAButtonSkipsThoseFramesAndItsFirstStepBackMayBeTooFast) {
    Touch(0, {500, 400}, TouchPhase::Began);
    Touch(0, {500, 380}, TouchPhase::Moved);
    Touch(0, {500, 150}, TouchPhase::Moved);   // over the button: not measured
    Touch(0, {500, 250}, TouchPhase::Moved);   // 130 px since the last measured frame: too fast
    // The 20 px are counted from 250, so the discarded step still moved the point of measurement:
    // 20 / 2000 = 0.010.
    Touch(0, {500, 270}, TouchPhase::Moved);
    EXPECT_EQ(raised, (std::vector<std::string>{"Swipen 0.000 -0.010", "-Y -0.010", "Swipen 0.000 0.010",
                                                "+Y 0.010"}));
}

TEST_F(SwipeTest, TwoFingersOrAPausedControlMeasureNothing) {
    // The platform presses and moves the mouse along with the first finger.
    Input::InjectMouse({300, 1000}, 0, true);
    Touch(0, {300, 1000}, TouchPhase::Began);
    Touch(1, {700, 1000}, TouchPhase::Began);
    Input::InjectMouse({320, 1000});
    Input::InjectTouch(0, {320, 1000}, TouchPhase::Moved);
    Touch(1, {720, 1000}, TouchPhase::Moved);
    EXPECT_EQ(raised, std::vector<std::string>{});
    // Both fingers and the mouse button are released first, so the paused part starts without a
    // drag and nothing but the pause can keep the list empty.
    Touch(1, {720, 1000}, TouchPhase::Ended);
    Input::InjectMouse({320, 1000}, 0, false);
    Touch(0, {320, 1000}, TouchPhase::Ended);

    swipe().Pause();
    EXPECT_TRUE(swipe().IsPaused());
    Touch(0, {500, 1000}, TouchPhase::Began);
    Touch(0, {520, 1000}, TouchPhase::Moved);
    EXPECT_EQ(raised, std::vector<std::string>{});
}

TEST_F(SwipeTest, ScalesAreStoredWithoutTheirSign) {
    // A negative scale would turn the direction of a swipe around; the setters keep the magnitude,
    // so -3 reads back as 3.
    swipe().SetXScale(-3);
    swipe().SetYScale(-0.5f);
    swipe().SetSwipeMotionVectorScale(-2);
    EXPECT_FLOAT_EQ(swipe().GetXScale(), 3);
    EXPECT_FLOAT_EQ(swipe().GetYScale(), 0.5f);
    EXPECT_FLOAT_EQ(swipe().GetSwipeMotionVectorScale(), 2);
    EXPECT_EQ(swipe().ScreenWidth(), 1000);
    EXPECT_EQ(swipe().ScreenHeight(), 2000);
}

}  // namespace
}  // namespace vekt
