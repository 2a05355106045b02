#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Key.h"

namespace vekt {

class PreferenceStore;

/// Which key does each desktop action. An action is the name of a virtual button the key presses, or one of
/// the window's own actions below. Until a table is installed, today's keys hold: Space "RudeRuru", S
/// "ShakeBox", Escape "Cancel", F12 a screenshot, F11 full screen.
class KeyBindings {
public:
    static constexpr const char* kScreenshot = "Screenshot";  ///< Saves a screenshot; presses no button.
    static constexpr const char* kFullScreen = "FullScreen";  ///< Turns full screen on or off; presses no button.

    struct Binding {
        std::string action;
        Key key;
    };
    /// Where the store keeps the key of an action, as the key's name.
    struct StoredBinding {
        const char* action;
        const char* preferenceKey;
    };

    static std::vector<Binding> Defaults();
    static const std::vector<Binding>& Current();
    static void Install(std::vector<Binding> bindings);
    /// Today's keys, each replaced by the one the store names under its action's preference key. A stored name
    /// that is empty or names no key keeps the default and is said once on stderr; an action missing from the
    /// defaults is ignored. Two actions left on one key are said too.
    static void InstallFrom(const PreferenceStore& store, std::span<const StoredBinding> stored);
    /// Counts installs, so that those who hold keys down can tell that the table changed under them.
    static int Generation();

    /// The key of an action in force; none when the action has no key.
    static std::optional<Key> KeyOf(std::string_view action);
    /// Whether key does one of the window's own actions rather than press a button.
    static bool IsWindowAction(std::string_view action);
    /// The key SDL names so ("Space", "F12", "S"), in any letter case; none for an empty or unknown name.
    static std::optional<Key> FromName(std::string_view name);
    /// SDL's name of the key.
    static std::string NameOf(Key key);
};

}  // namespace vekt
