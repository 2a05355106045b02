#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace vekt {

class Image;

/// Swings a value between min and max with a fixed period and shows it as an image's fill. One sweep (min to max
/// or back) takes period / 2 / speed seconds of game clock.
class BouncingFiller : public Component {
public:
    void Start() override;
    void Update() override;

    float Min() const { return min; }
    void SetMin(float value) { min = value; }
    float Max() const { return max; }
    void SetMax(float value) { max = value; }
    float Period() const { return period; }
    void SetPeriod(float value) { period = value; }
    float Speed() const { return speed; }
    /// Changes the pace from now on, the bar staying where it stands; a value of 0 or less is refused.
    void SetSpeed(float value);
    float Value() const { return min + (max - min) * normalizedValue; }
    bool IsPaused() const { return paused; }
    void SetIsPaused(bool value) { paused = value; }
    /// Back to 0, restarted now.
    void Reset();
    void UpdateFiller();

    Ref<Image> imgFiller;
    float min = 0.0f;
    float max = 1.0f;
    float period = 1.0f;
    bool paused = false;
    float normalizedValue = 0.0f;
    float startTime = 0.0f;
    float speed = 1.0f;
    /// Raised each time the bar passes a tenth of its range, the ends included.
    Signal<> TenthPassed;

private:
    /// Sweeps made since startTime.
    float Sweeps() const;
    long long tenthsPassed = 0;
};

}  // namespace vekt
