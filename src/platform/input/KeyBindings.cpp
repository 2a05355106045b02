/*
 * Keeps one table of actions and keys for the whole process, filled with the defaults on first
 * use. InstallFrom builds a new table from the defaults and the stored names, then hands it to
 * Install, which swaps it in whole and raises the generation. Keys are stored by SDL's names, so
 * FromName and NameOf must stay each other's counterpart.
 */
#include "platform/input/KeyBindings.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/InputState.h"
#include "platform/storage/PreferenceStore.h"

namespace vekt {

namespace {

struct Table {
    std::vector<KeyBindings::Binding> bindings = KeyBindings::Defaults();
    int generation = 0;
};

Table& Installed() {
    static Table table;
    return table;
}

}  // namespace

std::vector<KeyBindings::Binding> KeyBindings::Defaults() {
    return {{"RudeRuru", Key::Space},
            {"ShakeBox", Key::S},
            {"Cancel", Key::Escape},
            {kScreenshot, Key::F12},
            {kFullScreen, Key::F11}};
}

const std::vector<KeyBindings::Binding>& KeyBindings::Current() { return Installed().bindings; }

void KeyBindings::Install(std::vector<Binding> bindings) {
    Table& table = Installed();
    // Replaces the elements, so a reference or iterator into Current()'s bindings must not be kept
    // across an install.
    table.bindings = std::move(bindings);
    ++table.generation;
}

void KeyBindings::InstallFrom(const PreferenceStore& store, std::span<const StoredBinding> stored) {
    // Starts from the defaults and not from the table in force, so an action no longer stored goes
    // back to its default key.
    std::vector<Binding> bindings = Defaults();
    for (const StoredBinding& s : stored) {
        const auto binding = std::find_if(bindings.begin(), bindings.end(),
                                          [&](const Binding& b) { return b.action == s.action; });
        // An action the store has no entry for keeps its default silently; only a stored name that
        // fails is worth a warning.
        if (binding == bindings.end() || !store.HasKey(s.preferenceKey)) continue;
        const std::string name = store.GetString(s.preferenceKey);
        if (const auto key = FromName(name)) {
            binding->key = *key;
        } else {
            Log::Warn("input: %s names no key (\"%s\"); %s stays on %s\n", s.preferenceKey, name.c_str(), s.action,
                      NameOf(binding->key).c_str());
        }
    }
    // Kept as stored, but said: a key on a window action never reaches the other one.
    for (auto a = bindings.begin(); a != bindings.end(); ++a) {
        // Starting after a names each pair once and never compares a binding with itself.
        for (auto b = a + 1; b != bindings.end(); ++b) {
            if (a->key == b->key) {
                Log::Warn("input: %s and %s are both on %s\n", a->action.c_str(), b->action.c_str(),
                          NameOf(a->key).c_str());
            }
        }
    }
    Install(std::move(bindings));
}

int KeyBindings::Generation() { return Installed().generation; }

std::optional<Key> KeyBindings::KeyOf(std::string_view action) {
    for (const Binding& b : Current()) {
        if (b.action == action) return b.key;
    }
    return std::nullopt;
}

bool KeyBindings::IsWindowAction(std::string_view action) { return action == kScreenshot || action == kFullScreen; }

std::optional<Key> KeyBindings::FromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // SDL wants a null-terminated string, which a string_view does not promise, hence the copy.
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    // The upper bound keeps every key returned here a valid index into InputState::keys.
    if (code == SDL_SCANCODE_UNKNOWN || code >= InputState::kKeyCount) return std::nullopt;
    return static_cast<Key>(code);
}

std::string KeyBindings::NameOf(Key key) { return SDL_GetScancodeName(static_cast<SDL_Scancode>(key)); }

}  // namespace vekt
