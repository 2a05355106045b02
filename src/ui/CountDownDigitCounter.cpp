/*
 * Counts down in real seconds and shows the whole number on a DigitCounter, fading each one after
 * it appears. StartTimer sets the length; each Update then lowers the time and lets UpdateText
 * draw it, or reset the counter once the time is up. Start ends in ResetTimer, so with a counter
 * set, a timer begun before Start is cancelled.
 */
#include "ui/CountDownDigitCounter.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "ui/DigitCounter.h"
#include "ui/FadeFraction.h"
#include "ui/PlayerOptions.h"

namespace vekt {

void CountDownDigitCounter::Start() {
    if (DigitCounter* counter = dgcntrCounter.Get()) {
        originalTextColor = counter->GetColor();
        targetOffColor = originalTextColor;
        // The fade changes only the alpha and keeps the counter's hue.
        targetOffColor.a = targetOffAlpha;
    }
    flashOnDuration = std::clamp(flashOnDuration, 0.0f, 1.0f);
    steady = PlayerOptions::ReducedMotion();
    PlayerOptions::Changed().AddListener(*this, [this] { steady = PlayerOptions::ReducedMotion(); });
    ResetTimer();
}

void CountDownDigitCounter::Update() {
    if (!countingDown) return;
    // The time goes first, so UpdateText sees the end of the count in the same frame.
    UpdateTimer();
    UpdateText();
}

void CountDownDigitCounter::StartTimer(float length) {
    if (DigitCounter* counter = dgcntrCounter.Get()) counter->SetHidden(false);
    countingDown = true;
    timerCountDown = length;
}

void CountDownDigitCounter::ResetTimer() {
    DigitCounter* counter = dgcntrCounter.Get();
    if (!counter) return;
    counter->SetValue(-1);
    // Must follow SetValue, which makes the counter visible even for a negative value.
    counter->SetHidden(true);
    countingDown = false;
    timerCountDown = -1.0f;
}

void CountDownDigitCounter::UpdateTimer() {
    if (timerCountDown > 0.0f) {
        // The step may pass below 0; the count ends on the next Update, which finds nothing left.
        timerCountDown -= Time::UnscaledDeltaTime();
    } else {
        countingDown = false;
    }
}

void CountDownDigitCounter::UpdateText() {
    DigitCounter* counter = dgcntrCounter.Get();
    if (!counter) return;
    if (!countingDown) {
        ResetTimer();
        return;
    }
    // The cast drops the fraction: 2.98 shows 2, and a last step to -0.01 still shows 0.
    const int shown = static_cast<int>(timerCountDown);
    if (shown != counter->Value()) {
        // A new number starts in full colour, and its fade is timed from here.
        counter->SetColor(originalTextColor);
        counter->SetValue(shown);
        timeNewTextSet = Time::TimeSinceLevelLoad();
        return;
    }
    // A fraction of 0 leaves the original colour, so steady numbers do not fade.
    const float t = steady ? 0.0f : FadeFraction(Time::TimeSinceLevelLoad() - timeNewTextSet, flashOnDuration);
    counter->SetColor(Color::Lerp(originalTextColor, targetOffColor, t));
}

VEKT_COMPONENT(CountDownDigitCounter) {
    t.Field("dgcntrCounter", &CountDownDigitCounter::dgcntrCounter)
        .Field("targetOffAlpha", &CountDownDigitCounter::targetOffAlpha)
        .Field("flashOnDuration", &CountDownDigitCounter::flashOnDuration)
        .Method("StartTimer", &CountDownDigitCounter::StartTimer)
        .Method("ResetTimer", &CountDownDigitCounter::ResetTimer);
}

}  // namespace vekt
