#pragma once

#include <array>
#include <vector>

#include "platform/input/Input.h"

namespace vekt {

/// One button's state in the current frame.
struct ButtonEdges {
    bool held = false;
    bool down = false;  ///< Went down this frame.
    bool up = false;    ///< Went up this frame.

    void Set(bool pressed);
};

/// What Input reports, written by InputSystem and by injection.
struct InputState {
    static constexpr int kKeyCount = 512;

    std::array<ButtonEdges, Input::kMouseButtons> mouse{};
    Vector2 mousePosition;
    Vector2 scrollDelta;  ///< Wheel steps this frame.
    std::vector<Touch> touches;  ///< In the order the fingers went down.
    std::vector<int> liftNextFrame;  ///< Fingers that went down and up within this frame.
    std::array<ButtonEdges, kKeyCount> keys{};
    std::array<ButtonEdges, kGamepadButtonCount> gamepadButtons{};
    std::array<float, kGamepadAxisCount> gamepadAxes{};

    /// Forgets this frame's edges and lifted fingers; fingers still down become stationary.
    void EndFrame();

    static InputState& Current();
};

}  // namespace vekt
