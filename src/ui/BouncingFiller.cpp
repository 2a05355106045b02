#include "ui/BouncingFiller.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "platform/widgets/Image.h"

namespace vekt {

namespace {
float PingPong(float x) {
    float m = std::fmod(x, 2.0f);
    if (m < 0.0f) m += 2.0f;
    return 1.0f - std::fabs(m - 1.0f);
}
}  // namespace

void BouncingFiller::Start() { Reset(); }

void BouncingFiller::Update() {
    // A period of 0 would divide by zero; such a bar stands at its start.
    const float elapsed = Time::TimeSinceLevelLoad() - startTime;
    normalizedValue = period > 0.0f ? PingPong(2.0f * elapsed / period) : 0.0f;
    UpdateFiller();
}

void BouncingFiller::Reset() {
    normalizedValue = 0.0f;
    startTime = Time::TimeSinceLevelLoad();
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
        .Method("Reset", &BouncingFiller::Reset);
}

}  // namespace vekt
