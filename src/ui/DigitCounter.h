#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace vekt {

class Image;
class Sprite;

/// A non-negative number drawn as a row of digit pictures, lowest digit first.
class DigitCounter : public Component {
public:
    void Awake() override;
    void Start() override;

    int Value() const { return number; }
    /// Shows the counter; a value of 0 or more is drawn, a negative one leaves the pictures.
    void SetValue(int value);
    bool Hidden() const { return hidden; }
    void SetHidden(bool value);
    Color GetColor() const;
    void SetColor(Color color);
    void SetAlpha(float alpha);
    void FlashColor(Color onColor, float durationOn, float durationOff, float flashDuration);
    void FlashColor(Color onColor, Color offColor, float durationOn, float durationOff, float flashDuration);

    int numberOfDigits = 4;
    Ref<GameObject> groupPanel;
    std::vector<Ref<Image>> imgDigits;
    std::vector<std::shared_ptr<const Sprite>> sprDigitTemplates;
    bool hideHigherDigitsWhenNotUsed = false;
    int number = -1;
    bool hidden = false;
    Color imgTextColorOriginal = Color::White();
    bool isFlashingColor = false;

private:
    void Draw(int value);
};

}  // namespace vekt
