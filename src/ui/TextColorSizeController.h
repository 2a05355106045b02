#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace vekt {

class Text;

/// Flashes the text on its object between two colours or two font sizes for a while.
class TextColorSizeController : public Component {
public:
    void Awake() override;

    void FlashColor(Color onColor, float durationOn, float durationOff, float flashDuration);
    void FlashColor(Color onColor, Color offColor, float durationOn, float durationOff, float flashDuration);
    /// Pulses the font size; nothing with the reduced-motion option.
    void FlashSize(int flashOnSize, float durationOn, float durationOff, float flashDuration);
    void FlashSize(int flashOnSize, int flashOffSize, float durationOn, float durationOff, float flashDuration);
    /// The text's colour, white without a text.
    Color GetColor() const;
    /// The text's font size, -1 without a text.
    int GetSize() const;
    void SetColor(Color color);
    void SetSize(int size);

    Ref<Text> textObject;
    Color textColorOriginal = Color::White();
    int textSizeOriginal = 0;
    bool isFlashingColor = false;
    bool isFlashingSize = false;
};

}  // namespace vekt
