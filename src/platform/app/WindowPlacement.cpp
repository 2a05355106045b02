/*
 * Decides the window's opening rectangle and carries its windowed place and full-screen flag
 * between runs through the preference store. Opening reads the stored rectangle and falls back to
 * Fit and Centred when no display holds it. While the window lives, Track refreshes windowed_, and
 * Remember saves it, so Remember must run before the window is destroyed.
 */
#include "platform/app/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/storage/PreferenceStore.h"

namespace vekt {

namespace {

constexpr const char* kX = "Window_X";
constexpr const char* kY = "Window_Y";
constexpr const char* kWidth = "Window_Width";
constexpr const char* kHeight = "Window_Height";
constexpr const char* kFullscreen = "Window_Fullscreen";
constexpr int kLargestPercent = 90;

WindowRect Usable(int display) {
    SDL_Rect r{};
    // Falls back to the display's full bounds; if both queries fail, the zero rectangle contains
    // no point for Inside and makes Fit return the preferred size unchanged.
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 && SDL_GetDisplayBounds(display, &r) != 0) return {};
    return {r.x, r.y, r.w, r.h};
}

// The right and bottom edges are exclusive, so a point on the border between two adjoining
// displays belongs to one of them.
bool Inside(const WindowRect& area, int x, int y) {
    return x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height;
}

WindowRect Centred(WindowRect size, const WindowRect& area) {
    size.x = area.x + (area.width - size.width) / 2;
    size.y = area.y + (area.height - size.height) / 2;
    return size;
}

}  // namespace

WindowRect WindowPlacement::Fit(int preferredWidth, int preferredHeight, const WindowRect& usable) {
    if (preferredWidth <= 0 || preferredHeight <= 0 || usable.width <= 0 || usable.height <= 0) {
        return {0, 0, preferredWidth, preferredHeight};
    }
    const auto scaled = [](int length, int to, int from) {
        return std::max(1, static_cast<int>(std::lround(static_cast<double>(length) * to / from)));
    };
    int height = std::min(preferredHeight, usable.height * kLargestPercent / 100);
    int width = scaled(height, preferredWidth, preferredHeight);
    // Height is limited first, then width, recomputing the other side each time to keep the shape:
    // 1280x720 on a usable 1080x1920 starts at 1280x720, exceeds the widest 972, and becomes
    // 972x547.
    if (const int widest = usable.width * kLargestPercent / 100; width > widest) {
        width = widest;
        height = scaled(width, preferredHeight, preferredWidth);
    }
    return {0, 0, width, height};
}

WindowRect WindowPlacement::Opening(const PreferenceStore& store, int preferredWidth, int preferredHeight) {
    const WindowRect remembered{store.GetInt(kX, 0), store.GetInt(kY, 0), store.GetInt(kWidth, 0),
                                store.GetInt(kHeight, 0)};
    // Absent keys read as 0, so a first run skips to the fitted size.
    if (remembered.width > 0 && remembered.height > 0) {
        // The title bar's middle must be on a display that is still there, or the player could not reach it.
        const int midX = remembered.x + remembered.width / 2;
        for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
            const WindowRect area = Usable(d);
            if (!Inside(area, midX, remembered.y)) continue;
            WindowRect place = remembered;
            // Size shrinks before position is clamped, because std::clamp needs its upper bound
            // not below its lower one. On an area 1920 wide at x 0, a window 800 wide at x 1500
            // moves to 1120.
            place.width = std::min(place.width, area.width);
            place.height = std::min(place.height, area.height);
            place.x = std::clamp(place.x, area.x, area.x + area.width - place.width);
            place.y = std::clamp(place.y, area.y, area.y + area.height - place.height);
            return place;
        }
    }
    const WindowRect area = Usable(0);
    const WindowRect fitted = Fit(preferredWidth, preferredHeight, area);
    return area.width > 0 ? Centred(fitted, area) : fitted;
}

bool WindowPlacement::OpensFullscreen(const PreferenceStore& store) { return store.GetInt(kFullscreen, 0) != 0; }

void WindowPlacement::Track(SDL_Window* window) {
    // In these states windowed_ keeps the last normal rectangle, which is what the next run should
    // restore.
    if (!window || (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED |
                                                  SDL_WINDOW_MAXIMIZED)) != 0) {
        return;
    }
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window, &windowed_.width, &windowed_.height);
}

void WindowPlacement::Remember(SDL_Window* window, PreferenceStore& store) {
    if (!window) return;
    Track(window);
    // Still zero if the window was never tracked in its normal state; the stored place is then
    // left as it was.
    if (windowed_.width > 0 && windowed_.height > 0) {
        store.SetInt(kX, windowed_.x);
        store.SetInt(kY, windowed_.y);
        store.SetInt(kWidth, windowed_.width);
        store.SetInt(kHeight, windowed_.height);
    }
    store.SetInt(kFullscreen, (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0 ? 1 : 0);
}

}  // namespace vekt
