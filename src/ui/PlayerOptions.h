#pragma once

#include "platform/scene/Signal.h"

namespace vekt {

/// The player's options, read through the preference store on every call: a replay that lays its own values over
/// the store's Option_* keys is seen at the next read. Components that keep a value read it at start and again
/// when Changed is raised.
class PlayerOptions {
public:
    static constexpr const char* kBarSpeed = "Option_BarSpeed";          ///< "100", "75" or "50".
    static constexpr const char* kBarTick = "Option_BarTick";            ///< "1" on, anything else off.
    static constexpr const char* kLargeText = "Option_LargeText";
    static constexpr const char* kHighContrast = "Option_HighContrast";
    static constexpr const char* kReducedMotion = "Option_ReducedMotion";

    /// 100, 75 or 50; anything else stored reads as 100.
    static int BarSpeedPercent();
    static bool BarTick();
    static bool LargeText();
    static bool HighContrast();
    static bool ReducedMotion();

    /// Stores 100, 75 or 50 (another value is refused) and raises Changed.
    static void SetBarSpeedPercent(int percent);
    /// Stores one of the on/off options and raises Changed.
    static void SetSwitch(const char* key, bool on);

    /// Raised after any option was stored, and by whoever lays other values over the store.
    static Signal<>& Changed();
};

}  // namespace vekt
