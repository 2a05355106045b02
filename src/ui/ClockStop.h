#pragma once

namespace vekt {

/// How menus stop the game clock and give it back: each keeps the value it found.
struct ClockStop {
    /// Keeps the running time scale in saved and stops the clock.
    static void Save(float& saved);
    /// Writes saved back when it is 0 or more; a negative value means nothing was saved.
    static void RestoreIfSaved(float saved);
    /// Writes saved back unless it is exactly the "nothing saved" mark -1.
    static void RestoreUnlessUnset(float saved);
};

}  // namespace vekt
