/*
 * Every getter and every Inject function works on the one InputState::Current(), so injected input
 * and platform events look the same to the game. An injection takes effect at once; the down and
 * up flags it raises then stand until InputState::EndFrame clears them. Reading a mouse button or
 * key outside its table gives false, while injecting one asserts. Touches have the most rules,
 * since several events for one finger may fall into a single frame and are merged into one entry.
 */
#include "platform/input/Input.h"

#include <cassert>

#include "platform/input/InputState.h"

namespace vekt {

namespace {

// Null for a button outside 0 to 2; the getters turn that into false.
const ButtonEdges* MouseButton(int button) {
    if (button < 0 || button >= Input::kMouseButtons) return nullptr;
    return &InputState::Current().mouse[static_cast<std::size_t>(button)];
}

const ButtonEdges* KeyState(Key key) {
    const int code = static_cast<int>(key);
    if (code < 0 || code >= InputState::kKeyCount) return nullptr;
    return &InputState::Current().keys[static_cast<std::size_t>(code)];
}

// The enum value is the array index and is not checked, so the enumerators must stay in step with
// kGamepadButtonCount.
ButtonEdges& GamepadButtonState(GamepadButton button) {
    return InputState::Current().gamepadButtons[static_cast<std::size_t>(button)];
}

// A lifted finger stays listed until the frame ends. Skipping those entries lets the same id go
// down again in that frame as a touch of its own.
Touch* ActiveTouch(int fingerId) {
    for (auto& t : InputState::Current().touches) {
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    }
    return nullptr;
}

}  // namespace

bool Input::GetMouseButton(int button) {
    const auto* b = MouseButton(button);
    return b && b->held;
}

bool Input::GetMouseButtonDown(int button) {
    const auto* b = MouseButton(button);
    return b && b->down;
}

bool Input::GetMouseButtonUp(int button) {
    const auto* b = MouseButton(button);
    return b && b->up;
}

Vector2 Input::MousePosition() { return InputState::Current().mousePosition; }

Vector2 Input::MouseScrollDelta() { return InputState::Current().scrollDelta; }

int Input::TouchCount() { return static_cast<int>(InputState::Current().touches.size()); }

// The index holds for this frame only: once lifted fingers are erased, the later ones move down.
// The touch is returned as a copy, so it does not change with later events.
Touch Input::GetTouch(int index) {
    assert(index >= 0 && index < TouchCount() && "touch index out of range");
    return InputState::Current().touches[static_cast<std::size_t>(index)];
}

bool Input::GetGamepadButton(GamepadButton button) { return GamepadButtonState(button).held; }

bool Input::GetGamepadButtonDown(GamepadButton button) { return GamepadButtonState(button).down; }

bool Input::GetGamepadButtonUp(GamepadButton button) { return GamepadButtonState(button).up; }

float Input::GetGamepadAxis(GamepadAxis axis) {
    return InputState::Current().gamepadAxes[static_cast<std::size_t>(axis)];
}

bool Input::GetKey(Key key) {
    const auto* k = KeyState(key);
    return k && k->held;
}

bool Input::GetKeyDown(Key key) {
    const auto* k = KeyState(key);
    return k && k->down;
}

bool Input::GetKeyUp(Key key) {
    const auto* k = KeyState(key);
    return k && k->up;
}

void Input::InjectMouse(Vector2 position) { InputState::Current().mousePosition = position; }

void Input::InjectMouse(Vector2 position, int button, bool down) {
    assert(button >= 0 && button < kMouseButtons && "no such mouse button");
    InjectMouse(position);
    InputState::Current().mouse[static_cast<std::size_t>(button)].Set(down);
}

void Input::InjectScroll(Vector2 steps) { InputState::Current().scrollDelta += steps; }

void Input::InjectTouch(int fingerId, Vector2 position, TouchPhase phase) {
    Touch* touch = ActiveTouch(fingerId);
    if (!touch) {
        // A finger first seen moving went down unseen and begins here; one first seen lifting is ignored.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) return;
        InputState::Current().touches.push_back(Touch{fingerId, position, {}, TouchPhase::Began});
        return;
    }
    // Adds up over the frame and must come before the position is overwritten: a finger at x 10
    // moved to 15 and then to 18 ends with a delta of 8.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    switch (phase) {
        case TouchPhase::Began:
        case TouchPhase::Moved:
            // A finger that moves in the frame it went down stays Began; otherwise the game would
            // never see it start.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
            // Lifted before any frame saw it down: seen down this frame and lifted in the next, so that a tap
            // between two frames still presses what it touched.
            if (touch->phase == TouchPhase::Began) {
                // InputState::EndFrame turns the phase to Ended for the fingers listed here.
                InputState::Current().liftNextFrame.push_back(fingerId);
            } else {
                touch->phase = phase;
            }
            break;
        // Unlike a lift, a cancel is not held back: a touch that began this frame shows as
        // Canceled at once and is not seen as Began.
        case TouchPhase::Canceled:
            touch->phase = phase;
            break;
    }
}

void Input::InjectKey(Key key, bool down) {
    const int code = static_cast<int>(key);
    assert(code >= 0 && code < InputState::kKeyCount && "no such key");
    InputState::Current().keys[static_cast<std::size_t>(code)].Set(down);
}

void Input::InjectGamepadButton(GamepadButton button, bool down) { GamepadButtonState(button).Set(down); }

void Input::InjectGamepadAxis(GamepadAxis axis, float value) {
    InputState::Current().gamepadAxes[static_cast<std::size_t>(axis)] = value;
}

}  // namespace vekt
