/*
 * Polls the left stick and both triggers once a frame and raises a signal for each control that is
 * deflected. Each number sent is deflection times speed times frame time, so listeners can add it
 * up directly.
 */
#include "camera/GamepadCameraControl.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace vekt {

namespace {
// Values at or past the edge pass unchanged: with 0.2, a reading of 0.19 gives 0 and 0.2 stays
// 0.2.
float OutsideDeadZone(float value, float deadZone) { return std::fabs(value) < deadZone ? 0.0f : value; }
}  // namespace

void GamepadCameraControl::Update() {
    const float dt = Time::DeltaTime();
    if (dt <= 0.0f) return;
    const float x = OutsideDeadZone(Input::GetGamepadAxis(GamepadAxis::LeftX), deadZone);
    const float y = OutsideDeadZone(Input::GetGamepadAxis(GamepadAxis::LeftY), deadZone);
    // Each trigger is filtered before the subtraction, so two pulled equally cancel out and raise
    // nothing.
    const float zoom = OutsideDeadZone(Input::GetGamepadAxis(GamepadAxis::TriggerRight), deadZone) -
                       OutsideDeadZone(Input::GetGamepadAxis(GamepadAxis::TriggerLeft), deadZone);
    if (x != 0.0f) Orbited.Invoke(x * orbitSpeed * dt);
    if (y != 0.0f) Tilted.Invoke(y * tiltSpeed * dt);
    if (zoom != 0.0f) Zoomed.Invoke(zoom * zoomSpeed * dt);
}

VEKT_COMPONENT(GamepadCameraControl) {
    using G = GamepadCameraControl;
    t.Field("deadZone", &G::deadZone)
        .Field("orbitSpeed", &G::orbitSpeed)
        .Field("tiltSpeed", &G::tiltSpeed)
        .Field("zoomSpeed", &G::zoomSpeed)
        .Field("Orbited", &G::Orbited)
        .Field("Tilted", &G::Tilted)
        .Field("Zoomed", &G::Zoomed);
}

}  // namespace vekt
