#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace vekt {

class DigitCounter;

/// Drives a digit counter as a count-down of whole real seconds; each new number fades on the game clock, or
/// stands steady with the reduced-motion option.
class CountDownDigitCounter : public Component {
public:
    void Start() override;
    void Update() override;

    void StartTimer(float length);
    void ResetTimer();
    bool IsCountingDown() const { return countingDown; }
    void UpdateTimer();
    void UpdateText();

    Ref<DigitCounter> dgcntrCounter;
    float targetOffAlpha = 0.0f;
    float flashOnDuration = 0.8f;
    float timerCountDown = -1.0f;
    bool countingDown = false;
    Color originalTextColor = Color::White();
    Color targetOffColor = Color::Black();
    float timeNewTextSet = -1.0f;

private:
    bool steady = false;
};

}  // namespace vekt
