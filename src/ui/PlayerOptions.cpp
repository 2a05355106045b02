/*
 * Reads and writes the options as strings in the preference store; the setters store first and
 * raise Changed afterwards, so a listener that reads again gets the new value.
 */
#include "ui/PlayerOptions.h"

#include "platform/storage/PreferenceStore.h"

namespace vekt {

namespace {
// A key that was never stored reads as off.
bool ReadSwitch(const char* key) { return PreferenceStore::Current().GetString(key, "0") == "1"; }
}  // namespace

int PlayerOptions::BarSpeedPercent() {
    const std::string value = PreferenceStore::Current().GetString(kBarSpeed, "100");
    if (value == "75") return 75;
    if (value == "50") return 50;
    return 100;
}

bool PlayerOptions::BarTick() { return ReadSwitch(kBarTick); }
bool PlayerOptions::LargeText() { return ReadSwitch(kLargeText); }
bool PlayerOptions::HighContrast() { return ReadSwitch(kHighContrast); }
bool PlayerOptions::ReducedMotion() { return ReadSwitch(kReducedMotion); }

void PlayerOptions::SetBarSpeedPercent(int percent) {
    if (percent != 100 && percent != 75 && percent != 50) return;
    PreferenceStore::Current().SetString(kBarSpeed, std::to_string(percent));
    Changed().Invoke();
}

void PlayerOptions::SetSwitch(const char* key, bool on) {
    PreferenceStore::Current().SetString(key, on ? "1" : "0");
    Changed().Invoke();
}

Signal<>& PlayerOptions::Changed() {
    // Created at the first call, so it can be subscribed to whatever the order in which static
    // objects are set up.
    static Signal<> changed;
    return changed;
}

}  // namespace vekt
