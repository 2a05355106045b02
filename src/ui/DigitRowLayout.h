#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace vekt {

class DigitCounter;

/// Places a digit counter's shown digits, children of this object, side by side in this object's rectangle:
/// ones digit rightmost, the row centred, hidden digits taking no room. The row shrinks evenly to the
/// rectangle's width when a long number would overflow it, so a counter has room for every digit of any
/// number without a wide box.
class DigitRowLayout : public Component {
public:
    void LateUpdate() override { Arrange(); }
    /// Places the digits now; runs after every frame's Update, before drawing.
    void Arrange();

    Ref<DigitCounter> counter;
    Vector2 digitSize{40, 60};  ///< Canvas units, at full size.
    float spacing = 0;          ///< Between two digits at full size.
};

}  // namespace vekt
