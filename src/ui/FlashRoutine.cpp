#include "ui/FlashRoutine.h"

namespace vekt {

Routine ClearFlagAfter(bool& flag, float seconds) {
    co_await Seconds{seconds};
    flag = false;
}

Routine FlashLoop(const bool& flashing, std::function<void()> on, std::function<void()> off,
                  std::function<void()> restore, float durationOn, float durationOff) {
    while (flashing) {
        on();
        co_await Seconds{durationOn};
        off();
        co_await Seconds{durationOff};
    }
    restore();
}

}  // namespace vekt
