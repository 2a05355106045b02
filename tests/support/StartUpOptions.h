#pragma once

#include <filesystem>

#include "platform/app/Application.h"

namespace vekt {

/// The application as the game makes it at start (a window and sound, the start-up scene first), at a given
/// window size, keeping its preferences in the given store.
inline ApplicationOptions StartUpOptions(int width, int height, const std::filesystem::path& store) {
    ApplicationOptions options;
    options.openWindow = true;
    options.openAudio = true;
    options.windowWidth = width;
    options.windowHeight = height;
    options.firstScene = "StartUp";
    options.preferenceFile = store;
    return options;
}

}  // namespace vekt
