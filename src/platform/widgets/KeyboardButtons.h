#pragma once

namespace vekt {

/// Desktop keys that press named virtual buttons, as the key bindings in force say (by default Space
/// "RudeRuru", S "ShakeBox", Escape "Cancel"; the Android back key arrives as Escape). A key is a press of the
/// on-screen HoldButton of its name: it takes hold only when it goes down while that button could be pressed,
/// and lets go when it comes up or when something drawn above covers the button. A name with no button on
/// screen is pressed directly.
class KeyboardButtons {
public:
    /// Follows this frame's key presses and releases into the virtual buttons.
    static void Update();
};

}  // namespace vekt
