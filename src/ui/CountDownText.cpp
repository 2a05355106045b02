/*
 * Counts down in real seconds in a Text widget, fading each number after it appears. StartTimer
 * enables the text and sets the length; each Update lowers the time, then redraws the number or
 * resets the widget when the count has ended. Start takes the widget's colour as the full one and
 * ends in ResetTimer, so with a widget set, a timer begun before Start is cancelled.
 */
#include "ui/CountDownText.h"

#include <algorithm>

#include "platform/core/TextFormat.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "platform/widgets/Text.h"
#include "ui/FadeFraction.h"

namespace vekt {

void CountDownText::Start() {
    if (Text* text = txtCounter.Get()) {
        originalTextColor = text->color;
        targetOffColor = originalTextColor;
        targetOffColor.a = targetOffAlpha;
    }
    flashOnDuration = std::clamp(flashOnDuration, 0.0f, 1.0f);
    ResetTimer();
}

void CountDownText::Update() {
    if (!countingDown) return;
    UpdateTimer();
    UpdateText();
}

void CountDownText::StartTimer(float length) {
    if (Text* text = txtCounter.Get()) text->enabled = true;
    countingDown = true;
    timerCountDown = length;
}

void CountDownText::ResetTimer() {
    Text* text = txtCounter.Get();
    if (!text) return;
    // Emptied so that the first number of the next count differs from the text and gets a fresh
    // fade.
    text->SetText("");
    text->enabled = false;
    countingDown = false;
    timerCountDown = -1.0f;
}

void CountDownText::UpdateTimer() {
    if (timerCountDown > 0.0f) {
        timerCountDown -= Time::UnscaledDeltaTime();
    } else {
        // Reached one Update after the time ran out, or on the first Update for a length of 0 or
        // less; UpdateText then resets the widget in the same frame.
        countingDown = false;
    }
}

void CountDownText::UpdateText() {
    Text* text = txtCounter.Get();
    if (!text) return;
    if (!countingDown) {
        ResetTimer();
        return;
    }
    const std::string shown = ToFixed(timerCountDown, 0);
    // The text itself tells whether the number changed; only a change restores the colour and
    // restarts the fade.
    if (shown != text->GetText()) {
        text->color = originalTextColor;
        text->SetText(shown);
        timeNewTextSet = Time::TimeSinceLevelLoad();
        return;
    }
    const float t = FadeFraction(Time::TimeSinceLevelLoad() - timeNewTextSet, flashOnDuration);
    text->color = Color::Lerp(originalTextColor, targetOffColor, t);
}

VEKT_COMPONENT(CountDownText) {
    t.Field("txtCounter", &CountDownText::txtCounter)
        .Field("targetOffAlpha", &CountDownText::targetOffAlpha)
        .Field("flashOnDuration", &CountDownText::flashOnDuration)
        .Method("StartTimer", &CountDownText::StartTimer)
        .Method("ResetTimer", &CountDownText::ResetTimer);
}

}  // namespace vekt
