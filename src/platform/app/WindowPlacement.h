#pragma once

struct SDL_Window;

namespace vekt {

class PreferenceStore;

/// A window's size and position in screen coordinates.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Where the game window opens and what it remembers of itself: its windowed size and position and its full-screen
/// state, kept in the preference store from one run to the next.
class WindowPlacement {
public:
    /// The largest window of the preferred shape, no larger than preferred, whose height is at most 90 % of the
    /// usable area's and whose width fits inside it.
    static WindowRect Fit(int preferredWidth, int preferredHeight, const WindowRect& usable);

    /// The window's opening place: the remembered one where it still lies on a display and fits its usable area,
    /// else the fitted preferred size centred on the first display. Needs SDL's video started.
    static WindowRect Opening(const PreferenceStore& store, int preferredWidth, int preferredHeight);
    static bool OpensFullscreen(const PreferenceStore& store);

    /// Follows the window's windowed size and position as it is moved and resized.
    void Track(SDL_Window* window);
    /// Writes the last windowed place and the full-screen state.
    void Remember(SDL_Window* window, PreferenceStore& store);

private:
    WindowRect windowed_;
};

}  // namespace vekt
