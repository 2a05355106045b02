/*
 * Translates SDL events into calls to Input's Inject functions. HandleEvent picks a handler by
 * event type; the handler converts positions, ids and button numbers to the game's own and writes
 * them to the shared InputState. Mouse positions come in window units and finger positions as
 * fractions of the window, so both pass through PixelMapping first. EndFrame belongs after the
 * game has read the frame: edges from events handled before it are cleared there.
 */
#include "platform/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/VirtualButtons.h"

namespace vekt {

namespace {

/// Window units to drawable pixels, flipped so the origin is at the bottom left.
struct PixelMapping {
    // These defaults apply without a window: mouse coordinates are not scaled, and finger
    // positions all come out as zero.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int windowWidth = 0;
    int windowHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;

    // Rows run from 0 to windowHeight - 1, hence the 1 taken off. In a window 600 high with a
    // scale of 2, y 0 becomes 1198 and y 599 becomes 0.
    Vector2 FromWindow(float x, float y) const {
        return {x * scaleX, (static_cast<float>(windowHeight) - 1.0f - y) * scaleY};
    }
    // Takes fractions from 0 to 1 with y downwards: y 0.25 on a drawable 800 high becomes 600.
    Vector2 FromNormalised(float x, float y) const {
        return {x * static_cast<float>(drawableWidth), (1.0f - y) * static_cast<float>(drawableHeight)};
    }
};

// An event without a window, or from one that is gone, falls back to the window of the current GL
// context. Drawable and window sizes differ on high-density displays, which is where the scale
// comes from.
PixelMapping MappingFor(Uint32 windowId) {
    PixelMapping m;
    SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window) window = SDL_GL_GetCurrentWindow();
    if (!window) return m;
    SDL_GetWindowSize(window, &m.windowWidth, &m.windowHeight);
    SDL_GL_GetDrawableSize(window, &m.drawableWidth, &m.drawableHeight);
    // Without this check, a window of zero size would divide by zero; the scale stays 1 instead.
    if (m.windowWidth > 0 && m.windowHeight > 0) {
        m.scaleX = static_cast<float>(m.drawableWidth) / static_cast<float>(m.windowWidth);
        m.scaleY = static_cast<float>(m.drawableHeight) / static_cast<float>(m.windowHeight);
    }
    return m;
}

// SDL counts the middle button before the right one, so its numbers cannot be used as they are.
// Other buttons give -1.
int MouseButtonIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// The platform's finger ids are large and arbitrary; the game sees the smallest free numbers from 0.
std::map<SDL_FingerID, int>& FingerIds() {
    static std::map<SDL_FingerID, int> ids;
    return ids;
}

int FingerIdFor(SDL_FingerID finger) {
    auto& ids = FingerIds();
    if (auto it = ids.find(finger); it != ids.end()) return it->second;
    // With fingers 0 and 1 down, lifting 0 frees that number and the next finger gets 0 again,
    // while the other keeps 1.
    int id = 0;
    while (std::any_of(ids.begin(), ids.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
    ids.emplace(finger, id);
    return id;
}

bool HandleFinger(const SDL_TouchFingerEvent& e) {
    const int id = FingerIdFor(e.fingerId);
    const Vector2 position = MappingFor(e.windowID).FromNormalised(e.x, e.y);
    if (e.type == SDL_FINGERUP) {
        Input::InjectTouch(id, position, TouchPhase::Ended);
        // Freed only after the lift is injected, which still needs the number. Left in the map,
        // ended fingers would push new ones to ever higher numbers.
        FingerIds().erase(e.fingerId);
    } else {
        Input::InjectTouch(id, position, e.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Moved);
    }
    return true;
}

bool HandleWheel(const SDL_MouseWheelEvent& e) {
    // Some systems report a natural-scrolling touchpad as flipped; the game wants the physical direction.
    const float sign = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    Input::InjectScroll(Vector2{e.preciseX, e.preciseY} * sign);
    return true;
}

// Controllers are opened as they are plugged in (SDL announces those already there once it starts watching)
// and closed as they are pulled out.
bool HandleControllerDevice(const SDL_ControllerDeviceEvent& e) {
    // The field which means two things in SDL: a device index when a controller is added, an
    // instance id when one is removed. Hence the different calls.
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        if (!SDL_GameControllerOpen(e.which)) Log::Warn("input: cannot open controller (%s)\n", SDL_GetError());
    } else if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.which)) {
        SDL_GameControllerClose(pad);
    }
    return true;
}

bool HandleControllerButton(const SDL_ControllerButtonEvent& e) {
    // GamepadButton follows SDL's order, which makes the cast valid. Buttons SDL numbers beyond
    // the d-pad are dropped, as the state has no place for them.
    if (e.button < kGamepadButtonCount) {
        Input::InjectGamepadButton(static_cast<GamepadButton>(e.button), e.type == SDL_CONTROLLERBUTTONDOWN);
    }
    return true;
}

bool HandleControllerAxis(const SDL_ControllerAxisEvent& e) {
    if (e.axis >= kGamepadAxisCount) return true;
    float value = static_cast<float>(e.value) / 32767.0f;
    // The platform counts stick Y downwards; the game counts it upwards, as it does screen positions.
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTY || e.axis == SDL_CONTROLLER_AXIS_RIGHTY) value = -value;
    // The raw range is lopsided: -32768 / 32767 falls just below -1, so the value is clamped.
    Input::InjectGamepadAxis(static_cast<GamepadAxis>(e.axis), std::clamp(value, -1.0f, 1.0f));
    return true;
}

bool HandleKey(const SDL_KeyboardEvent& e) {
    // Repeats are swallowed but still count as input.
    if (e.repeat) return true;
    // The Android back key is the game's escape.
    const SDL_Scancode code = e.keysym.scancode == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : e.keysym.scancode;
    // Keeps codes outside the key table from reaching the assertion in InjectKey.
    if (code < 0 || code >= InputState::kKeyCount) return true;
    Input::InjectKey(static_cast<Key>(code), e.type == SDL_KEYDOWN);
    return true;
}

}  // namespace

void InputSystem::OpenControllers() {
    // Without a window nothing is pumped, so controllers would send nothing.
    static bool tried = false;
    // A call before video is up does not use up the one try, so a later call can still succeed. A
    // failed start does use it up and is not repeated.
    if (tried || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warn("input: no game controllers (%s)\n", SDL_GetError());
    }
}

bool InputSystem::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            Input::InjectMouse(MappingFor(event.motion.windowID)
                                   .FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const Vector2 position = MappingFor(event.button.windowID)
                                         .FromWindow(static_cast<float>(event.button.x),
                                                     static_cast<float>(event.button.y));
            const int button = MouseButtonIndex(event.button.button);
            // A button the game does not know still moves the pointer.
            if (button < 0) {
                Input::InjectMouse(position);
            } else {
                Input::InjectMouse(position, button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            return true;
        }
        case SDL_MOUSEWHEEL:
            return HandleWheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            return HandleControllerDevice(event.cdevice);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return HandleControllerButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION:
            return HandleControllerAxis(event.caxis);
        default:
            return false;
    }
}

void InputSystem::EndFrame() {
    InputState::Current().EndFrame();
    VirtualButtons::EndFrame();
}

// Assigning a fresh state raises no up edges, so the game sees buttons simply not held. Finger
// numbers go with the touches; a finger still on the screen begins anew, numbered from 0, with its
// next move. Open controllers stay open.
void InputSystem::Reset() {
    InputState::Current() = InputState{};
    FingerIds().clear();
    VirtualButtons::ReleaseAll();
}

}  // namespace vekt
