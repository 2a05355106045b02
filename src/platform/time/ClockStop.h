#pragma once

#include <cstdint>

namespace vekt {

/// One hold on the game clock, owned by whatever must stop play while it is shown (a menu, an advertisement).
/// The game clock stands still while any stop is held, whatever the time scale, so stops taken and released in
/// any order never leave it stopped or running by mistake. Taking a held stop or releasing a free one does
/// nothing; a stop is released when it is destroyed, so an owner that dies gives the clock back.
class ClockStop {
public:
    ClockStop() = default;
    ~ClockStop() { Release(); }
    ClockStop(const ClockStop&) = delete;
    ClockStop& operator=(const ClockStop&) = delete;

    void Take();
    void Release();
    [[nodiscard]] bool IsHeld() const;

private:
    std::uint64_t id_ = 0;  ///< 0 while not held.
};

}  // namespace vekt
