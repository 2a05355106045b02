/*
 * Moves a fill back and forth as a function of the clock. Sweeps turns the time since startTime
 * into a count of one-way passes, PingPong folds that count into 0 to 1, and UpdateFiller writes
 * it to the image. Since the position comes from startTime, a change of pace has to move startTime
 * too.
 */
#include "ui/BouncingFiller.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "platform/widgets/Image.h"

namespace vekt {

namespace {
// Rises over one unit and falls over the next: 0.25 gives 0.25, 1.5 gives 0.5, 2 gives 0.
float PingPong(float x) {
    float m = std::fmod(x, 2.0f);
    if (m < 0.0f) m += 2.0f;
    return 1.0f - std::fabs(m - 1.0f);
}
}  // namespace

void BouncingFiller::Start() { Reset(); }

float BouncingFiller::Sweeps() const {
    // A period of 0 would divide by zero; such a bar stands at its start.
    if (period <= 0.0f) return 0.0f;
    return 2.0f * (Time::TimeSinceLevelLoad() - startTime) * speed / period;
}

void BouncingFiller::Update() {
    const float sweeps = Sweeps();
    normalizedValue = PingPong(sweeps);
    UpdateFiller();
    // Counted on the unfolded sweeps, so the way back counts up too: 1.32 sweeps make 13 tenths.
    const auto tenths = static_cast<long long>(std::floor(sweeps * 10.0f));
    if (tenths > tenthsPassed) {
        tenthsPassed = tenths;
        TenthPassed.Invoke();
    }
}

void BouncingFiller::SetSpeed(float value) {
    // Written this way round, the test refuses NaN too.
    if (!(value > 0.0f)) return;
    // Must run before speed changes, as Sweeps uses the old one. With period 4 and speed 1, 3
    // seconds make 1.5 sweeps; for speed 2 the start moves to 1.5 seconds ago, again 1.5 sweeps.
    if (period > 0.0f) startTime = Time::TimeSinceLevelLoad() - Sweeps() * period / (2.0f * value);
    speed = value;
}

void BouncingFiller::Reset() {
    normalizedValue = 0.0f;
    startTime = Time::TimeSinceLevelLoad();
    // Goes back together with startTime; an old count would hold the signal back until the new
    // sweeps overtook it.
    tenthsPassed = 0;
    paused = true;
}

void BouncingFiller::UpdateFiller() {
    if (Image* image = imgFiller.Get()) image->fillAmount = normalizedValue;
}

VEKT_COMPONENT(BouncingFiller) {
    t.Field("imgFiller", &BouncingFiller::imgFiller)
        .Field("min", &BouncingFiller::min)
        .Field("max", &BouncingFiller::max)
        .Field("period", &BouncingFiller::period)
        .Field("speed", &BouncingFiller::speed)
        .Field("TenthPassed", &BouncingFiller::TenthPassed)
        .Method("Reset", &BouncingFiller::Reset);
}

}  // namespace vekt
