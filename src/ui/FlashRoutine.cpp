#include "ui/FlashRoutine.h"

#include "ui/PlayerOptions.h"

namespace vekt {

Routine ClearFlagAfter(bool& flag, float seconds) {
    co_await Seconds{seconds};
    flag = false;
}

Routine FlashLoop(const bool& flashing, std::function<void()> on, std::function<void()> off,
                  std::function<void()> restore, float durationOn, float durationOff) {
    // Blinking is motion too: with reduced motion the highlight stands for the whole flash.
    if (PlayerOptions::ReducedMotion()) {
        on();
        while (flashing) co_await NextFrame{};
        restore();
        co_return;
    }
    while (flashing) {
        on();
        co_await Seconds{durationOn};
        off();
        co_await Seconds{durationOff};
    }
    restore();
}

}  // namespace vekt
