#include "platform/input/VirtualButtons.h"

#include <map>

namespace vekt {

namespace {
struct ButtonState {
    bool held = false;
    /// Went down this frame, even if let go again since: a tap between two frames still counts for one.
    bool pressed = false;
};
std::map<std::string, ButtonState>& Buttons() {
    static std::map<std::string, ButtonState> buttons;
    return buttons;
}
}  // namespace

void VirtualButtons::SetHeld(const std::string& name, bool held) {
    ButtonState& state = Buttons()[name];
    if (held && !state.held) state.pressed = true;
    state.held = held;
}

bool VirtualButtons::GetButton(const std::string& name) {
    auto it = Buttons().find(name);
    return it != Buttons().end() && (it->second.held || it->second.pressed);
}

bool VirtualButtons::GetButtonDown(const std::string& name) {
    auto it = Buttons().find(name);
    return it != Buttons().end() && it->second.pressed;
}

void VirtualButtons::EndFrame() {
    for (auto& [name, state] : Buttons()) state.pressed = false;
}

void VirtualButtons::ReleaseAll() { Buttons().clear(); }

}  // namespace vekt
