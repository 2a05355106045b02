/*
 * Checks which widget receives a mouse or touch press when widgets overlap, and what a pressed
 * widget does until it is let go. The scene stacks two buttons and a plain image on the left and a
 * hold button at the bottom right, and fixed screen points pick out the overlaps. Press and
 * Release inject one mouse event and run a frame, so the checks that follow see its effect. Click
 * counters on the two buttons show where a press ended up.
 */
#include <gtest/gtest.h>

#include "WidgetLab.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualButtons.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/HoldButton.h"
#include "platform/widgets/Image.h"

namespace vekt {

namespace {

// Screen 540 x 960, canvas 1080 x 1920: a canvas unit is half a pixel.
// Back: a button over the left half of the screen. Front: a button over the top-left quarter, drawn later.
// Cover: a plain image over the bottom-left quarter, drawn last, with no widget of its own.
constexpr const char* kTwoButtons = R"({"objects":[{"name":"Canvas",
  "components":[{"type":"RectTransform"},{"type":"Canvas"},{"type":"CanvasScaler"}],
  "children":[
    {"name":"Back","components":[
      {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0.5,1],"sizeDelta":[0,0]},
      {"type":"Image"},{"type":"Button"}]},
    {"name":"Front","components":[
      {"type":"RectTransform","anchorMin":[0,0.75],"anchorMax":[0.25,1],"sizeDelta":[0,0]},
      {"type":"Image"},{"type":"Button"}]},
    {"name":"Cover","components":[
      {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0.25,0.25],"sizeDelta":[0,0]},
      {"type":"Image"}]},
    {"name":"Hold","components":[
      {"type":"RectTransform","anchorMin":[0.5,0],"anchorMax":[1,0.5],"sizeDelta":[0,0]},
      {"type":"Image"},{"type":"HoldButton","buttonName":"RudeRuru"}]}
  ]}]})";

// These points are in pixels with y upwards. Front reaches 0.25 x 540 = 135 across and starts at
// 0.75 x 960 = 720 up, so (50, 900) is on it, and on Back beneath it as well.
const Vector2 kFrontOnly{50, 900};     // top-left quarter
const Vector2 kBackOnly{200, 480};     // left half, middle
const Vector2 kCovered{50, 50};        // bottom-left quarter
const Vector2 kHold{400, 100};         // bottom-right quarter
const Vector2 kNothing{400, 900};      // top-right quarter

}  // namespace

class PointerRoutingTest : public WidgetLab {
protected:
    void SetUp() override {
        Build(kTwoButtons);
        Get<Button>("Canvas/Back").onClick.AddListener([this] { ++backClicks; });
        Get<Button>("Canvas/Front").onClick.AddListener([this] { ++frontClicks; });
        app.Frame();
    }
    // The button stays down after this until Release is called, however many frames run in
    // between.
    void Press(Vector2 at) {
        Input::InjectMouse(at, 0, true);
        app.Frame();
    }
    void Release(Vector2 at) {
        Input::InjectMouse(at, 0, false);
        app.Frame();
    }
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }
    int backClicks = 0;
    int frontClicks = 0;
};

TEST_F(PointerRoutingTest, PressGoesToTheTopMostWidgetAndNotThroughIt) {
    Tap(kFrontOnly);
    EXPECT_EQ(frontClicks, 1);
    // Back lies under the same point, so a count of 0 shows that the press stopped at Front.
    EXPECT_EQ(backClicks, 0);
    Tap(kBackOnly);
    EXPECT_EQ(backClicks, 1);
    Tap(kCovered);
    EXPECT_EQ(backClicks, 1) << "a plain image drawn on top swallows the press";

    // Hidden or ignoring presses, the cover lets them through to the button below.
    Get<Image>("Canvas/Cover").raycastTarget = false;
    Tap(kCovered);
    EXPECT_EQ(backClicks, 2);
    // Taking presses is restored first, so that the next tap gets through because the image is
    // disabled and for no other reason.
    Get<Image>("Canvas/Cover").raycastTarget = true;
    Get<Image>("Canvas/Cover").enabled = false;
    Tap(kCovered);
    EXPECT_EQ(backClicks, 3);
}

TEST_F(PointerRoutingTest, CanvasSortingOrderDecidesWhichCanvasIsOnTop) {
    // This second canvas is added to the fixture's scene, and its one button fills the whole
    // screen.
    Build(R"({"objects":[{"name":"Under","components":[{"type":"RectTransform"},{"type":"Canvas","sortingOrder":-1}],
      "children":[{"name":"All","components":[
        {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},{"type":"Image"},{"type":"Button"}]}]}]})");
    int underClicks = 0;
    Get<Button>("Under/All").onClick.AddListener([&] { ++underClicks; });
    Tap(kBackOnly);
    // The first canvas has nothing at this point, so the press falls through to the canvas sorted
    // below it.
    Tap(kNothing);
    EXPECT_EQ(backClicks, 1) << "made later but sorted below";
    EXPECT_EQ(underClicks, 1);
    // The new order has to count from the next press on, without rebuilding the canvas.
    Get<Canvas>("Under").sortingOrder = 1;
    Tap(kBackOnly);
    EXPECT_EQ(underClicks, 2);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(PointerRoutingTest, ReleaseAwayFromTheWidgetIsNoClickAndPressedLookLastsWhileHeld) {
    auto& back = Get<Button>("Canvas/Back");
    auto& image = Get<Image>("Canvas/Back");
    Press(kBackOnly);
    EXPECT_TRUE(back.IsPressed());
    EXPECT_EQ(image.tint, back.pressedColor);
    // The release lands where there is no widget. The button gives up its press without a click
    // and returns to its normal colour.
    Release(kNothing);
    EXPECT_EQ(backClicks, 0);
    EXPECT_EQ(image.tint, back.normalColor);

    back.interactable = false;
    Tap(kBackOnly);
    EXPECT_EQ(backClicks, 0);
    EXPECT_EQ(image.tint, back.disabledColor);
}

TEST_F(PointerRoutingTest, TouchesPressWidgetsAndTheMouseTheyMoveIsIgnored) {
    // One tap arrives as both a touch and a mouse press at the same point. Handling both would
    // count two clicks where one is expected.
    Input::InjectTouch(0, kFrontOnly, TouchPhase::Began);
    // The platform moves the mouse along with the first finger.
    Input::InjectMouse(kFrontOnly, 0, true);
    app.Frame();
    Input::InjectTouch(0, kFrontOnly, TouchPhase::Ended);
    Input::InjectMouse(kFrontOnly, 0, false);
    app.Frame();
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(PointerRoutingTest, PointerOverWidgetFollowsTheFirstTouchOrTheMouse) {
    // Only a position is given, so the mouse moves without pressing.
    Input::InjectMouse(kBackOnly);
    app.Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverWidget(0));
    Input::InjectMouse(kNothing);
    app.Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverWidget(0));
    // The mouse still rests on the empty point, so a true answer must come from the touch. The
    // cover is a plain image without a button, and it counts as a widget here.
    Input::InjectTouch(0, kCovered, TouchPhase::Began);
    app.Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverWidget(0));
    EXPECT_FALSE(EventSystem::IsPointerOverWidget(1)) << "no second finger";
}

TEST_F(PointerRoutingTest, HoldButtonHoldsItsVirtualButtonWhilePressed) {
    Press(kHold);
    EXPECT_TRUE(VirtualButtons::GetButton("RudeRuru"));
    // No input is injected for this frame: the hold lasts without being renewed.
    app.Frame();
    EXPECT_TRUE(VirtualButtons::GetButton("RudeRuru"));
    Release(kHold);
    EXPECT_FALSE(VirtualButtons::GetButton("RudeRuru"));

    // Hidden while held, it lets go.
    Press(kHold);
    // No release is injected, so hiding the object is what ends the hold.
    Object("Canvas/Hold").SetActive(false);
    app.Frame();
    EXPECT_FALSE(VirtualButtons::GetButton("RudeRuru"));
}

TEST_F(PointerRoutingTest, HoldButtonRemovedWhileHeldLetsGo) {
    Press(kHold);
    // The held state is read by name from VirtualButtons, not from the widget, so it must be
    // cleared when the widget goes away.
    Destroy(&Object("Canvas/Hold"));
    app.Frame();
    EXPECT_FALSE(VirtualButtons::GetButton("RudeRuru"));
}

}  // namespace vekt
