#pragma once

namespace vekt {

/// Desktop keys that press named virtual buttons: Space "RudeRuru", S "ShakeBox", Escape "Cancel"; the Android
/// back key arrives as Escape and presses "Cancel" too.
class KeyboardButtons {
public:
    /// Follows this frame's key presses and releases into the virtual buttons.
    static void Update();
};

}  // namespace vekt
