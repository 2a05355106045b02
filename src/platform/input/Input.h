#pragma once

#include "platform/core/Vector2.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace vekt {

/// The pointer, touches and keys as the current frame sees them. Positions are in drawable pixels with the
/// origin at the bottom left. What went down or up stays visible until the end of the frame that saw it, so
/// input injected between two frames is seen by the next one.
/// Touches also move the mouse (button 0), as the platform reports them; the mouse makes no touches.
class Input {
public:
    static constexpr int kMouseButtons = 3;  ///< 0 left, 1 right, 2 middle.

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    /// Wheel steps this frame: Y positive away from the player, X positive to the right. Touchpad scrolling
    /// arrives here too, in fractions of a step.
    static Vector2 MouseScrollDelta();

    static int TouchCount();
    /// Touch index in [0, TouchCount()), in the order the fingers went down.
    static Touch GetTouch(int index);

    /// Any controller's button, as for keys; controllers plugged in while the game runs count at once.
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);
    /// The axis of the controller that moved it last.
    static float GetGamepadAxis(GamepadAxis axis);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    /// Moves the mouse.
    static void InjectMouse(Vector2 position);
    /// Moves the mouse, then presses (down) or releases a button there.
    static void InjectMouse(Vector2 position, int button, bool down);
    /// Rolls the wheel by the given steps; steps add up within a frame.
    static void InjectScroll(Vector2 steps);
    /// Puts a finger down (Began), moves it (Moved; Stationary keeps it) or lifts it (Ended, Canceled).
    static void InjectTouch(int fingerId, Vector2 position, TouchPhase phase);
    static void InjectKey(Key key, bool down);
    static void InjectGamepadButton(GamepadButton button, bool down);
    static void InjectGamepadAxis(GamepadAxis axis, float value);
};

}  // namespace vekt
