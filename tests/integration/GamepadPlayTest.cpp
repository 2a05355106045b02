/*
 * Plays the game through injected controller buttons and axes, from choosing a game type to
 * dropping, shaking, pausing and moving the camera. Input goes in below the game's own handling,
 * and frames are stepped so that menus, focus and camera can react. Injected state outlives a
 * single call, so buttons are released, axes are set back to zero and the input system is reset
 * around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BrannockFixture.h"
#include "camera/VirtualCameraManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GamepadButtons.h"
#include "platform/widgets/Image.h"
#include "ui/MenuUserInterface.h"

namespace vekt {
namespace {

/// The game scene played with a controller alone, its buttons and axes going in through the input layer.
class GamepadPlayTest : public BrannockTest {
protected:
    // The reset clears input left over from earlier, and the frame after it lets the game type
    // menu open before a test looks for it.
    void SetUp() override {
        BrannockTest::SetUp();
        InputSystem::Reset();
        app.Frame();
    }
    void TearDown() override {
        InputSystem::Reset();
        BrannockTest::TearDown();
    }
    bool Shown(const std::string& menu) {
        return app.Scenes().Find("Interface/" + menu)->GetComponent<MenuUserInterface>()->IsShown();
    }
    // The extra frame after the release lets the game see the button up, so the next call counts
    // as a new press. A call therefore takes `frames` + 1 frames.
    void Press(GamepadButton button, int frames = 1) {
        Input::InjectGamepadButton(button, true);
        app.StepFrames(frames);
        Input::InjectGamepadButton(button, false);
        app.Frame();
    }
    // An empty name stands for no focus at all, which is the case until the d-pad is used.
    std::string FocusedName() {
        const Selectable* s = GamepadButtons::Focused();
        return s ? s->gameObject().name : "";
    }
    /// Moves the focus down until the named button has it; answers whether it got there.
    bool FocusOn(const std::string& name) {
        // The name is checked before each press, so nothing is pressed if the button already has
        // the focus. The limit of eight presses ends the search when the name is never reached.
        for (int i = 0; i < 8 && FocusedName() != name; ++i) Press(GamepadButton::DPadDown);
        return FocusedName() == name;
    }
};

TEST_F(GamepadPlayTest, TheDPadAndAChooseTheGameAndAFocusedButtonIsDrawnAsFocused) {
    ASSERT_TRUE(Shown("GameTypeMenu"));
    EXPECT_EQ(FocusedName(), "") << "no focus before the d-pad is used";
    Press(GamepadButton::A, 30);
    EXPECT_EQ(manager->BallsDropped(), 0) << "A drops nothing while the menu covers the drop button";
    ASSERT_TRUE(FocusOn("BtnSequential"));
    const Selectable* focused = GamepadButtons::Focused();
    EXPECT_TRUE(focused->IsFocused());
    const Color tint = focused->GetComponent<Image>()->tint;
    EXPECT_EQ(tint.b, focused->focusedColor.b) << "drawn in the focused colour";
    Press(GamepadButton::A);
    ASSERT_TRUE(Shown("ReadyMenu"));
    // The pointer is still good here because the closed menu is only hidden, its button not
    // destroyed.
    EXPECT_FALSE(focused->IsFocused()) << "the focus left with its menu";
    ASSERT_TRUE(FocusOn("BtnStart"));
    Press(GamepadButton::A);
    ASSERT_FALSE(Shown("ReadyMenu"));
    EXPECT_EQ(manager->BallsDropped(), 0) << "the press that started the game drops nothing";

    Press(GamepadButton::A, 3);
    EXPECT_EQ(manager->BallsDropped(), 1);
    const int shakes = manager->ShakeCount();
    Press(GamepadButton::X, 3);
    EXPECT_EQ(manager->ShakeCount(), shakes - 1);

    Press(GamepadButton::Start);
    EXPECT_TRUE(Shown("PauseMenu"));
    Press(GamepadButton::B);
    EXPECT_FALSE(Shown("PauseMenu"));
}

TEST_F(GamepadPlayTest, TheLeftStickOrbitsAndTiltsAndTheTriggersZoom) {
    StartGame();
    app.Frame();
    auto* cameras = app.Scenes().Find("Camera Manager")->GetComponent<VirtualCameraManager>();
    Transform& pivot = manager->VCHolder()->transform();
    const Vector3 before = pivot.localEulerAngles();
    const float fov = cameras->FOV();

    Input::InjectGamepadAxis(GamepadAxis::LeftX, 0.1f);  // inside the dead zone
    app.StepFrames(30);
    EXPECT_FLOAT_EQ(pivot.localEulerAngles().y, before.y);
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 1.0f);
    app.StepFrames(30);
    Input::InjectGamepadAxis(GamepadAxis::LeftX, 0.0f);
    // Angles wrap at 360, so the difference is brought into the range from -180 to 180 first: a
    // turn from 350 to 50 gives -300, which becomes 60. Sixty degrees in thirty frames is 120
    // degrees a second at full deflection.
    EXPECT_NEAR(std::remainder(pivot.localEulerAngles().y - before.y, 360.0f), 60.0f, 3.0f) << "half a second";
    Input::InjectGamepadAxis(GamepadAxis::LeftY, -1.0f);
    app.StepFrames(30);
    Input::InjectGamepadAxis(GamepadAxis::LeftY, 0.0f);
    // Only the size of the tilt is checked, so either direction passes.
    EXPECT_GT(std::fabs(std::remainder(pivot.localEulerAngles().x - before.x, 360.0f)), 5.0f);

    Input::InjectGamepadAxis(GamepadAxis::TriggerRight, 1.0f);
    app.StepFrames(30);
    Input::InjectGamepadAxis(GamepadAxis::TriggerRight, 0.0f);
    EXPECT_LT(cameras->FOV(), fov) << "the right trigger zooms in";
    Input::InjectGamepadAxis(GamepadAxis::TriggerLeft, 1.0f);
    // The left trigger is held for as many frames as the right one was, so the two zooms should
    // cancel out to within half a degree.
    app.StepFrames(30);
    Input::InjectGamepadAxis(GamepadAxis::TriggerLeft, 0.0f);
    EXPECT_NEAR(cameras->FOV(), fov, 0.5f) << "the left one zooms back out";
}

}  // namespace
}  // namespace vekt
