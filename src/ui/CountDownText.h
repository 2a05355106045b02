#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace vekt {

class Text;

/// A count-down of real seconds in a text; each new number fades on the game clock.
class CountDownText : public Component {
public:
    void Start() override;
    void Update() override;

    void StartTimer(float length);
    void ResetTimer();
    void UpdateTimer();
    void UpdateText();

    Ref<Text> txtCounter;
    float targetOffAlpha = 0.0f;
    float flashOnDuration = 0.8f;
    float timerCountDown = -1.0f;
    bool countingDown = false;
    Color originalTextColor = Color::White();
    Color targetOffColor = Color::Black();
    float timeNewTextSet = -1.0f;
};

}  // namespace vekt
