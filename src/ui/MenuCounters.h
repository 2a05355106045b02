#pragma once

#include "ui/MenuUserInterface.h"

namespace vekt {

class CountDownDigitCounter;
class DigitCounter;

/// The in-play counters panel: one digit counter per number and the count-down to the next level.
class MenuCounters : public MenuUserInterface {
public:
    void Start() override;

    void SetAccumulatedBalls(int value);
    void SetBallsDropped(int value);
    void SetBallsCollected(int value);
    void SetBallsDetained(int value);
    void SetBallCount(int value);
    void SetShakeCount(int value);
    void StartCountDown(float length);

    Ref<DigitCounter> dgcntrAccumulatedBalls;
    Ref<DigitCounter> dgcntrBallsDropped;
    Ref<DigitCounter> dgcntrBallsCollected;
    Ref<DigitCounter> dgcntrBallsDetained;
    Ref<DigitCounter> dgcntrBallCount;
    Ref<DigitCounter> dgcntrShakeCount;
    Ref<CountDownDigitCounter> cntdnTimer;
};

}  // namespace vekt
