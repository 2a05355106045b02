#include "platform/input/VirtualButtons.h"

#include <map>

namespace vekt {

namespace {
struct ButtonState {
    bool held = false;
    bool heldLastFrame = false;
};
std::map<std::string, ButtonState>& Buttons() {
    static std::map<std::string, ButtonState> buttons;
    return buttons;
}
}  // namespace

void VirtualButtons::SetHeld(const std::string& name, bool held) { Buttons()[name].held = held; }

bool VirtualButtons::GetButton(const std::string& name) {
    auto it = Buttons().find(name);
    return it != Buttons().end() && it->second.held;
}

bool VirtualButtons::GetButtonDown(const std::string& name) {
    auto it = Buttons().find(name);
    return it != Buttons().end() && it->second.held && !it->second.heldLastFrame;
}

void VirtualButtons::EndFrame() {
    for (auto& [name, state] : Buttons()) state.heldLastFrame = state.held;
}

void VirtualButtons::ReleaseAll() { Buttons().clear(); }

}  // namespace vekt
