#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/app/Application.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace vekt {
namespace {

/// A controller made by the platform itself, plugged in while an application with an offscreen window runs:
/// what it does reaches the game through the same events a real one sends.
class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The offscreen window never has the focus that a controller's events otherwise wait for.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ApplicationOptions options;
        options.openWindow = true;
        options.windowWidth = 320;
        options.windowHeight = 240;
        app = std::make_unique<Application>(options);
        if (!app->Renderer()) GTEST_SKIP() << "no offscreen window";
        app->Frame();  // the controllers are watched from the first frame
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        desc.userdata = this;
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            auto* test = static_cast<GamepadTest*>(self);
            test->rumbles += (low > 0 || high > 0);
            return 0;
        };
        deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(deviceIndex, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(deviceIndex);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        app->Frame();
    }
    void TearDown() override {
        if (pad) SDL_JoystickClose(pad);
        if (deviceIndex >= 0) SDL_JoystickDetachVirtual(deviceIndex);
        if (app) app->Frame();
        InputSystem::Reset();
    }

    std::unique_ptr<Application> app;
    int deviceIndex = -1;
    SDL_Joystick* pad = nullptr;
    int rumbles = 0;
};

TEST_F(GamepadTest, AControllerPluggedInWhileRunningWorksAtOnce) {
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    app->Frame();
    // Down this frame, seen by the next frame's code through the state it left.
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::A));
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::LeftY), 1.0f, 1e-3f) << "stick pushed away is up";
    EXPECT_NEAR(Input::GetGamepadAxis(GamepadAxis::TriggerRight), 1.0f, 1e-3f);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    app->Frame();
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A));
}

TEST_F(GamepadTest, VibratingRumblesTheController) {
    Device::Vibrate();
    EXPECT_EQ(rumbles, 1);
}

}  // namespace
}  // namespace vekt
