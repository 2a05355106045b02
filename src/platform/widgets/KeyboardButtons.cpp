#include "platform/widgets/KeyboardButtons.h"

#include <set>
#include <string>

#include "platform/input/Input.h"
#include "platform/input/VirtualButtons.h"

namespace vekt {

namespace {

struct KeyButton {
    Key key;
    const char* name;
};

constexpr KeyButton kKeyButtons[] = {{Key::Space, "RudeRuru"}, {Key::S, "ShakeBox"}, {Key::Escape, "Cancel"}};

// Keys that went down and up within one frame stay held for that frame and are let go on the next.
std::set<std::string>& ReleaseNextFrame() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

void KeyboardButtons::Update() {
    for (const std::string& name : ReleaseNextFrame()) VirtualButtons::SetHeld(name, false);
    ReleaseNextFrame().clear();
    for (const KeyButton& k : kKeyButtons) {
        const bool down = Input::GetKeyDown(k.key);
        const bool up = Input::GetKeyUp(k.key);
        if (down) VirtualButtons::SetHeld(k.name, true);
        if (up && down && !Input::GetKey(k.key)) {
            ReleaseNextFrame().insert(k.name);
        } else if (up && !Input::GetKey(k.key)) {
            VirtualButtons::SetHeld(k.name, false);
        }
    }
}

}  // namespace vekt
