/*
 * Checks input state as game code reads it, fed in three ways: Input's Inject calls,
 * VirtualButtons::SetHeld, and SDL events given to InputSystem::HandleEvent. All of them change
 * shared static state at once, so a test can read the result straight away. Ending a frame,
 * through Application::Frame or InputSystem::EndFrame, then clears what lasts one frame, such as
 * edges, movement and scrolling, and keeps what is held. Tests depend on this order: feed, read,
 * end the frame, read again.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/VirtualButtons.h"

namespace vekt {
namespace {

// Gives each test its own Application. Calling app.Frame runs a whole frame, input end included;
// tests that need only the input step call InputSystem::EndFrame themselves.
class InputTest : public ::testing::Test {
protected:
    Application app;
};

TEST_F(InputTest, MouseButtonsGoDownAreHeldAndGoUpAcrossFrames) {
    Input::InjectMouse({10, 20}, 0, true);
    app.Frame();
    // The press seen by that frame is forgotten after it; the button stays held.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // A press of a button that is already held makes no new edge, so repeated down reports cannot
    // count as extra clicks.
    Input::InjectMouse({10, 20}, 0, true);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "already held";
    // A release carries a position too, and the pointer moves there.
    Input::InjectMouse({12, 22}, 0, false);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), (Vector2{12, 22}));
    app.Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // A click within one frame is both a down and an up.
    Input::InjectMouse({1, 1}, 1, true);
    Input::InjectMouse({1, 1}, 1, false);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, TouchesCarryPhaseAndMovementSinceTheLastFrame) {
    Input::InjectTouch(0, {100, 200}, TouchPhase::Began);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Began lasts for one frame; a finger that then reports nothing becomes Stationary and stays
    // in the list.
    InputSystem::EndFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::InjectTouch(1, {300, 50}, TouchPhase::Began);
    Input::InjectTouch(0, {110, 190}, TouchPhase::Moved);
    // Two moves in one frame add up. The delta is taken from where the last frame left the finger,
    // so (100, 200) to (115, 195) gives (15, -5), not the last step of (5, 5).
    Input::InjectTouch(0, {115, 195}, TouchPhase::Moved);
    ASSERT_EQ(Input::TouchCount(), 2);
    const Touch first = Input::GetTouch(0);
    EXPECT_EQ(first.fingerId, 0);
    EXPECT_EQ(first.phase, TouchPhase::Moved);
    EXPECT_EQ(first.position, (Vector2{115, 195}));
    EXPECT_EQ(first.deltaPosition, (Vector2{15, -5}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    InputSystem::EndFrame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));

    // A lifted finger stays listed until the frame ends, so its last movement, 120 - 115 = 5, can
    // still be read.
    Input::InjectTouch(0, {120, 195}, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 0}));
    InputSystem::EndFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // With finger 0 gone, finger 1 moves to index 0 but keeps its id. Code that follows a finger
    // must therefore go by fingerId and not by index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    Input::InjectTouch(5, {1, 1}, TouchPhase::Ended);
    EXPECT_EQ(Input::TouchCount(), 1) << "lifting a finger never seen adds nothing";
}

// A tap between two frames: the first frame sees the finger go down, the next sees it lift.
TEST_F(InputTest, AFingerDownAndUpWithinAFrameBeginsThenEndsAFrameLater) {
    Input::InjectTouch(0, {100, 200}, TouchPhase::Began);
    // The position is updated at once, but the end waits for the next frame. Otherwise code
    // polling once per frame would miss the Began phase.
    Input::InjectTouch(0, {102, 201}, TouchPhase::Ended);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{102, 201}));
    InputSystem::EndFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    InputSystem::EndFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // Cancelled before any frame saw it, it presses nothing.
    Input::InjectTouch(0, {100, 200}, TouchPhase::Began);
    // Unlike Ended, a cancel replaces Began right away, and the finger is gone after this frame.
    Input::InjectTouch(0, {100, 200}, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    InputSystem::EndFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, KeysAndNamedButtonsHaveEdges) {
    Input::InjectKey(Key::Escape, true);
    VirtualButtons::SetHeld("Cancel", true);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(VirtualButtons::GetButtonDown("Cancel"));
    app.Frame();
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_FALSE(VirtualButtons::GetButtonDown("Cancel"));
    EXPECT_TRUE(VirtualButtons::GetButton("Cancel"));
    Input::InjectKey(Key::Escape, false);
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    // Cancel is still held here, so this shows that Reset also lets go of the named buttons.
    InputSystem::Reset();
    EXPECT_FALSE(VirtualButtons::GetButton("Cancel"));
}

// A tap on an on-screen button can go down and up between two frames; the frame it falls in must see it.
TEST_F(InputTest, ANamedButtonPressedAndLetGoWithinAFrameIsHeldForThatFrame) {
    VirtualButtons::SetHeld("RudeRuru", true);
    // The release is put off to the end of the frame, so GetButton stays true for code that looks
    // later in the same frame.
    VirtualButtons::SetHeld("RudeRuru", false);
    EXPECT_TRUE(VirtualButtons::GetButton("RudeRuru"));
    EXPECT_TRUE(VirtualButtons::GetButtonDown("RudeRuru"));
    app.Frame();
    EXPECT_FALSE(VirtualButtons::GetButton("RudeRuru"));
    EXPECT_FALSE(VirtualButtons::GetButtonDown("RudeRuru"));

    // Let go and pressed again within a frame is a new press.
    VirtualButtons::SetHeld("RudeRuru", true);
    app.Frame();
    VirtualButtons::SetHeld("RudeRuru", false);
    // The button is held both before and after these two calls, so comparing the state at frame
    // ends would find no change. The new press has to be noted when the call is made.
    VirtualButtons::SetHeld("RudeRuru", true);
    EXPECT_TRUE(VirtualButtons::GetButtonDown("RudeRuru"));
    app.Frame();
    EXPECT_TRUE(VirtualButtons::GetButton("RudeRuru"));
    EXPECT_FALSE(VirtualButtons::GetButtonDown("RudeRuru"));
}

// Platform events arrive in window units from the top left; the game reads pixels from the bottom left.
class InputEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // The window stays hidden but has a real id and a known size of 400 by 300, which the
        // conversions of coordinates below rely on.
        window = SDL_CreateWindow("input", 0, 0, 400, 300, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        InputSystem::Reset();
    }
    void TearDown() override {
        // The window must go before the video subsystem that owns it is shut down.
        if (window) SDL_DestroyWindow(window);
        InputSystem::Reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
};

TEST_F(InputEventTest, MouseAndTouchEventsBecomeBottomLeftPixels) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // The event names its window, whose height is needed to turn y over.
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 0;
    e.button.y = 0;
    EXPECT_TRUE(InputSystem::HandleEvent(e));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Mouse coordinates name whole pixels, so in a window 300 high row 0 from the top is row 299
    // from the bottom.
    EXPECT_EQ(Input::MousePosition(), (Vector2{0, 299})) << "the top-left pixel";

    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.x = 399;
    e.motion.y = 299;
    InputSystem::HandleEvent(e);
    EXPECT_EQ(Input::MousePosition(), (Vector2{399, 0})) << "the bottom-right pixel";

    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.windowID = SDL_GetWindowID(window);
    // The platform's finger ids can be any large number; the game gets small ones counted from 0.
    e.tfinger.fingerId = 987654321;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.25f;
    EXPECT_TRUE(InputSystem::HandleEvent(e));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "the first finger is 0";
    // Touch events carry fractions of the window: 0.25 * 400 = 100 across and (1 - 0.25) * 300 =
    // 225 up. There is no minus one as for the mouse, since these are not pixel numbers.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 225}));

    // Lifted within the frame it went down in, it ends in the next.
    e.type = SDL_FINGERUP;
    InputSystem::HandleEvent(e);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    InputSystem::EndFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    InputSystem::HandleEvent(e);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "the Android back key";
}

TEST_F(InputEventTest, WheelStepsAddUpWithinAFrameAndAFlippedWheelTurnsBack) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = SDL_GetWindowID(window);
    e.wheel.y = 1;
    // Both fields describe the same step and it must count once, giving 1 and not 2. The precise
    // value is the one that adds up, as the next event has a whole part of 0 and still
    // contributes.
    e.wheel.preciseY = 1.0f;
    EXPECT_TRUE(InputSystem::HandleEvent(e));
    // A touchpad reports fractions of a step.
    e.wheel.y = 0;
    e.wheel.preciseY = 0.25f;
    e.wheel.preciseX = -0.5f;
    InputSystem::HandleEvent(e);
    // The sum over both events: 1 + 0.25 = 1.25 vertically and -0.5 across.
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{-0.5f, 1.25f}));
    InputSystem::EndFrame();
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0}));

    e = {};
    e.type = SDL_MOUSEWHEEL;
    // A flipped wheel reports its steps with the sign reversed, so -2 has to be read as 2.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    e.wheel.preciseY = -2.0f;
    InputSystem::HandleEvent(e);
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 2.0f}));
}

}  // namespace
}  // namespace vekt
