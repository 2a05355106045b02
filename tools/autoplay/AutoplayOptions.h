#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vekt {

/// How vekt-autoplay plays: how many games, with which seed, game type, first level and language.
struct AutoplayOptions {
    enum class GameType { Sequential, Randomized, Single };

    int games = 1;
    std::uint32_t seed = 1;
    GameType gameType = GameType::Sequential;
    int level = 0;        ///< First level of a single-selection game.
    int maxLevels = 50;   ///< A game still going after this many levels is ended.
    int language = 0;     ///< 0 English, 1 Chinese, 2 Japanese.
    /// Where the pictures of each level's start and each game's end go; empty: none, and no window is opened.
    std::filesystem::path screenshots;
    /// The preference store played against, made if absent and left in place; empty: a private one, removed.
    std::filesystem::path store;
    int width = 540;      ///< Size of the offscreen window the pictures are drawn in.
    int height = 960;

    /// Reads the command line; nullopt with a message in *error on a bad one.
    static std::optional<AutoplayOptions> Parse(int argc, char** argv, std::string* error);
    static const char* Usage();
};

}  // namespace vekt
