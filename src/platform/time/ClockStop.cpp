/*
 * Keeps the id of one stop in Time's set; Time::Reset() can drop it, so IsHeld() asks Time too.
 */
#include "platform/time/ClockStop.h"

#include "platform/time/Time.h"

namespace vekt {

void ClockStop::Take() {
    if (IsHeld()) return;
    id_ = Time::AddStop();
}

void ClockStop::Release() {
    if (id_ == 0) return;
    Time::RemoveStop(id_);
    id_ = 0;
}

bool ClockStop::IsHeld() const { return id_ != 0 && Time::HoldsStop(id_); }

}  // namespace vekt
