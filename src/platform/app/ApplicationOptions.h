#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vekt {

/// How an application runs: headless at a fixed frame time for tests and tools, or in a window.
struct ApplicationOptions {
    bool headless = true;                    ///< Frames last headlessFrameTime instead of the measured time.
    float headlessFrameTime = 1.0f / 60.0f;  ///< Real seconds a headless frame lasts.
    bool openWindow = false;                 ///< A window (offscreen too) to draw into.
    /// Headless, the window's size. Not headless, its shape and largest size, fitted to the display, unless the
    /// window was left at another place the last time (kept in the preference store).
    int windowWidth = 1280;
    int windowHeight = 720;
    bool openAudio = false;
    std::string firstScene;                  ///< Scene opened by LoadFirstScene.
    std::filesystem::path preferenceFile;    ///< Empty: the per-user store.
    std::uint32_t seed = 0;                  ///< 0: seeded from the clock.
};

}  // namespace vekt
