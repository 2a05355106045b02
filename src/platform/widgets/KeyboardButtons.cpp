#include "platform/widgets/KeyboardButtons.h"

#include <array>
#include <iterator>

#include "platform/input/Input.h"
#include "platform/input/VirtualButtons.h"
#include "platform/widgets/HoldButton.h"

namespace vekt {

namespace {

struct KeyButton {
    Key key;
    const char* name;
};

constexpr KeyButton kKeyButtons[] = {{Key::Space, "RudeRuru"}, {Key::S, "ShakeBox"}, {Key::Escape, "Cancel"}};

// Which of the keys above hold their named button now.
std::array<bool, std::size(kKeyButtons)>& Holding() {
    static std::array<bool, std::size(kKeyButtons)> holding{};
    return holding;
}

}  // namespace

void KeyboardButtons::Update() {
    for (std::size_t i = 0; i < std::size(kKeyButtons); ++i) {
        const KeyButton& k = kKeyButtons[i];
        bool& holding = Holding()[i];
        const bool down = Input::GetKeyDown(k.key);
        // A key that went down and up within one frame holds its button for that frame.
        const bool pressed = Input::GetKey(k.key) || down;
        const bool holds = pressed && (holding || down) && !HoldButton::IsCovered(k.name);
        // Held again every frame, as the virtual buttons may have been reset since.
        if (holds || holding) VirtualButtons::SetHeld(k.name, holds);
        holding = holds;
    }
}

}  // namespace vekt
