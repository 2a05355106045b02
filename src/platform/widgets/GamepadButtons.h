#pragma once

namespace vekt {

class Selectable;

/// A game controller as the widgets see it. The d-pad moves a focus between the buttons and toggles that can be
/// pressed now (shown, interactable, not covered), and A presses the focused one. Without a focus A presses the
/// named button "RudeRuru", X "ShakeBox", Start and B "Cancel", as the keys do: each only while its on-screen
/// button is not covered.
class GamepadButtons {
public:
    /// Follows this frame's controller buttons into the focus, clicks and virtual buttons.
    static void Update();
    /// The widget with the focus, or null.
    static Selectable* Focused();
};

}  // namespace vekt
