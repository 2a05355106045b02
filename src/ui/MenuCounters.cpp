/*
 * Passes game numbers on to the digit counters of the panel. Every setter goes through Write,
 * which skips a counter that the scene leaves unset, and the count-down is forwarded to its own
 * timer in the same way.
 */
#include "ui/MenuCounters.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/CountDownDigitCounter.h"
#include "ui/DigitCounter.h"

namespace vekt {

namespace {
void Write(const Ref<DigitCounter>& counter, int value) {
    if (counter) counter->SetValue(value);
}
}  // namespace

void MenuCounters::Start() {
    // Start puts zero in all the number counters, so a value set before it runs is overwritten.
    // The list holds pointers to the members, which avoids copying the references.
    for (const Ref<DigitCounter>* counter : {&dgcntrAccumulatedBalls, &dgcntrBallsDropped, &dgcntrBallsCollected,
                                             &dgcntrBallsDetained, &dgcntrBallCount, &dgcntrShakeCount}) {
        Write(*counter, 0);
    }
}

void MenuCounters::SetAccumulatedBalls(int value) { Write(dgcntrAccumulatedBalls, value); }
void MenuCounters::SetBallsDropped(int value) { Write(dgcntrBallsDropped, value); }
void MenuCounters::SetBallsCollected(int value) { Write(dgcntrBallsCollected, value); }
void MenuCounters::SetBallsDetained(int value) { Write(dgcntrBallsDetained, value); }
void MenuCounters::SetBallCount(int value) { Write(dgcntrBallCount, value); }
void MenuCounters::SetShakeCount(int value) { Write(dgcntrShakeCount, value); }

void MenuCounters::StartCountDown(float length) {
    // The length goes to the timer unchanged; without a timer the call does nothing.
    if (CountDownDigitCounter* timer = cntdnTimer.Get()) timer->StartTimer(length);
}

VEKT_COMPONENT(MenuCounters) {
    t.Base<MenuUserInterface>()
        .Field("dgcntrAccumulatedBalls", &MenuCounters::dgcntrAccumulatedBalls)
        .Field("dgcntrBallsDropped", &MenuCounters::dgcntrBallsDropped)
        .Field("dgcntrBallsCollected", &MenuCounters::dgcntrBallsCollected)
        .Field("dgcntrBallsDetained", &MenuCounters::dgcntrBallsDetained)
        .Field("dgcntrBallCount", &MenuCounters::dgcntrBallCount)
        .Field("dgcntrShakeCount", &MenuCounters::dgcntrShakeCount)
        .Field("cntdnTimer", &MenuCounters::cntdnTimer);
}

}  // namespace vekt
