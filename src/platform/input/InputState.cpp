/*
 * Holds the single input state and the rules by which it passes from one frame to the next.
 */
#include "platform/input/InputState.h"

#include <algorithm>

namespace vekt {

void ButtonEdges::Set(bool pressed) {
    // A repeated press raises no new edge. Down and up within one frame leave both flags set and
    // held false.
    if (pressed == held) return;
    held = pressed;
    (pressed ? down : up) = true;
}

void InputState::EndFrame() {
    for (auto& b : mouse) b.down = b.up = false;
    for (auto& k : keys) k.down = k.up = false;
    for (auto& b : gamepadButtons) b.down = b.up = false;
    scrollDelta = {};
    // Erased before the loop below, so that a finger it marks Ended lasts one more frame.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches) {
        const bool lifts =
            std::find(liftNextFrame.begin(), liftNextFrame.end(), t.fingerId) != liftNextFrame.end();
        t.phase = lifts ? TouchPhase::Ended : TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    liftNextFrame.clear();
}

InputState& InputState::Current() {
    static InputState state;
    return state;
}

}  // namespace vekt
