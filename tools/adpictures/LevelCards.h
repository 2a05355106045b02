#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/render/PngFile.h"

namespace vekt::adpictures {

/// Renders every level of the game scene's template list as it looks a few seconds into play, in a portrait and
/// a landscape window, and makes its cards: "<template>_portrait.png", "<template>_landscape.png" and
/// "<template>_banner.png".
class LevelCards {
public:
    static constexpr int kShortSide = 540;
    static constexpr int kLongSide = 960;
    static constexpr int kBannerWidth = 960;
    static constexpr int kBannerHeight = 150;

    /// The cards by file name; empty, with a message on stderr, when the scene cannot be played or drawn.
    static std::map<std::string, DecodedImage> Render();
    /// Writes the cards into the folder; false when any cannot be written.
    static bool Write(const std::filesystem::path& folder);
    /// Compares the folder's pictures with fresh cards; false, naming each difference, when they differ.
    static bool Check(const std::filesystem::path& folder);
};

}  // namespace vekt::adpictures
