#pragma once

#include "platform/core/Vector2.h"

namespace vekt {

class GameObject;
class Graphic;

/// Routes the mouse and touches to widgets: a press goes to the top-most drawn graphic under it that takes
/// presses, and from there to the Button, Toggle or HoldButton at or above that graphic's object; nothing drawn
/// below it sees the press. A release over the pressed widget is a click. With touches present the mouse (which
/// the platform moves along with the first touch) is ignored.
class EventSystem {
public:
    /// Whether pointer 0 (the touch with that finger id, or the mouse when there are no touches) is over a
    /// drawn graphic that takes presses.
    static bool IsPointerOverWidget(int pointer = 0);
    /// The top-most drawn graphic taking presses at a point in drawable pixels (origin bottom left); null for none.
    static Graphic* Raycast(Vector2 screenPixels);
    /// Whether a graphic drawn above the object, outside it and its children, takes presses at the centre of the
    /// object's rectangle, so that a press there would not reach the object. Without a rectangle it is not covered.
    static bool IsCovered(const GameObject& object);
    /// Reads this frame's pointer input and delivers presses, releases and clicks.
    static void Process();
};

}  // namespace vekt
