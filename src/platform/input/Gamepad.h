#pragma once

namespace vekt {

/// Game controller buttons, in the layout of the common console pad (A at the bottom of the four).
enum class GamepadButton { A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
                           DPadUp, DPadDown, DPadLeft, DPadRight };
/// Sticks from -1 to 1 (X to the right, Y up) and triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };

inline constexpr int kGamepadButtonCount = 15;
inline constexpr int kGamepadAxisCount = 6;

}  // namespace vekt
