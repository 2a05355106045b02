/*
 * Hands the capture the current real time at each late update.
 */
#include "CaptureClock.h"

#include "platform/audio/AudioCapture.h"
#include "platform/time/Time.h"

namespace vekt {

void CaptureClock::LateUpdate() { capture_.CatchUp(Time::RealtimeExact()); }

}  // namespace vekt
