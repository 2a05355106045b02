#include "platform/widgets/KeyboardButtons.h"

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/VirtualButtons.h"
#include "platform/widgets/HoldButton.h"

namespace vekt {

namespace {

struct KeyButton {
    Key key;
    std::string name;
    bool holding = false;  ///< Whether the key holds its named button now.
};

// The button bindings of the table in force, as of its generation.
struct KeyButtons {
    int generation = -1;
    std::vector<KeyButton> buttons;
};

KeyButtons& Buttons() {
    static KeyButtons buttons;
    return buttons;
}

// Follows a new table: the buttons the old one held are let go, as their keys may now do something else.
void Rebuild(KeyButtons& k) {
    for (const KeyButton& b : k.buttons) {
        if (b.holding) VirtualButtons::SetHeld(b.name, false);
    }
    k.buttons.clear();
    for (const KeyBindings::Binding& binding : KeyBindings::Current()) {
        if (!KeyBindings::IsWindowAction(binding.action)) k.buttons.push_back({binding.key, binding.action});
    }
    k.generation = KeyBindings::Generation();
}

}  // namespace

void KeyboardButtons::Update() {
    KeyButtons& k = Buttons();
    if (k.generation != KeyBindings::Generation()) Rebuild(k);
    for (KeyButton& b : k.buttons) {
        const bool down = Input::GetKeyDown(b.key);
        // A key that went down and up within one frame holds its button for that frame.
        const bool pressed = Input::GetKey(b.key) || down;
        const bool holds = pressed && (b.holding || down) && !HoldButton::IsCovered(b.name);
        // Held again every frame, as the virtual buttons may have been reset since.
        if (holds || b.holding) VirtualButtons::SetHeld(b.name, holds);
        b.holding = holds;
    }
}

}  // namespace vekt
