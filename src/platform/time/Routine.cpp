/*
 * Each await_suspend stores in the routine's promise what ends the wait, and the scheduler copies
 * it once the routine has suspended.
 */
#include "platform/time/Routine.h"

#include "platform/time/Time.h"

namespace vekt {

void Seconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::GameTime, Time::GameTimeExact() + seconds, Time::FrameCount()};
}

void RealSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::RealTime, Time::RealtimeExact() + seconds, Time::FrameCount()};
}

void UntilGameTime::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::GameTime, time, Time::FrameCount()};
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    // Suspended in frame 7, it is due once the count exceeds 7.
    h.promise().wait = {RoutineWait::Kind::Frame, 0.0, Time::FrameCount()};
}

}  // namespace vekt
