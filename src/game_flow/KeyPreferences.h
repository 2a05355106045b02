#pragma once

#include <array>

#include "platform/input/KeyBindings.h"

namespace vekt {

class PreferenceStore;

/// The preference keys that hold the desktop keys of drop, shake, pause, screenshot and full screen, each as
/// SDL's name of the key ("Space", "F12"); a key not stored keeps its default.
class KeyPreferences {
public:
    static constexpr const char* KEY_DROP = "Key_Drop";
    static constexpr const char* KEY_SHAKE = "Key_Shake";
    static constexpr const char* KEY_PAUSE = "Key_Pause";
    static constexpr const char* KEY_SCREENSHOT = "Key_Screenshot";
    static constexpr const char* KEY_FULL_SCREEN = "Key_FullScreen";

    static constexpr std::array<KeyBindings::StoredBinding, 5> kStored = {{{"RudeRuru", KEY_DROP},
                                                                           {"ShakeBox", KEY_SHAKE},
                                                                           {"Cancel", KEY_PAUSE},
                                                                           {KeyBindings::kScreenshot, KEY_SCREENSHOT},
                                                                           {KeyBindings::kFullScreen, KEY_FULL_SCREEN}}};

    /// Installs the keys the store names, for the whole run.
    static void Apply(const PreferenceStore& store) { KeyBindings::InstallFrom(store, kStored); }
};

}  // namespace vekt
