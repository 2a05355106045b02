#pragma once

#include <functional>

#include "platform/time/Routine.h"

namespace vekt {

/// Waits seconds of game clock, then clears flag: the end of a flash.
Routine ClearFlagAfter(bool& flag, float seconds);

/// While flashing holds, shows on for durationOn and off for durationOff seconds of game clock, in turn; at the
/// start of the first cycle that finds it cleared, shows restore and ends. A flash thus shows at least one cycle.
/// With the reduced-motion option it shows on steadily while flashing holds, then restore.
Routine FlashLoop(const bool& flashing, std::function<void()> on, std::function<void()> off,
                  std::function<void()> restore, float durationOn, float durationOff);

}  // namespace vekt
