/*
 * Keeps the time scale in the caller's own float, so nested stops can be undone in reverse order.
 */
#include "ui/ClockStop.h"

#include "platform/time/Time.h"

namespace vekt {

void ClockStop::Save(float& saved) {
    // Read before the scale becomes 0.
    saved = Time::TimeScale();
    Time::SetTimeScale(0.0f);
}

void ClockStop::RestoreIfSaved(float saved) {
    if (saved >= 0.0f) Time::SetTimeScale(saved);
}

void ClockStop::RestoreUnlessUnset(float saved) {
    if (saved != -1.0f) Time::SetTimeScale(saved);
}

}  // namespace vekt
