#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vekt {

/// How vekt-autoplay plays: how many games, with which seed, game type, first level and language.
struct AutoplayOptions {
    enum class GameType { Sequential, Randomized, Single };

    int games = 1;
    std::uint32_t seed = 1;
    GameType gameType = GameType::Sequential;
    int level = 0;        ///< First level of a single-selection game.
    int maxLevels = 50;   ///< A game still going after this many levels is ended.
    /// Balls at the start of each game, and no balls credited for a perfect completion, so that a game runs down
    /// to its end; 0: the scene's stock and bonus.
    int stock = 0;
    int language = 0;     ///< 0 English, 1 Chinese, 2 Japanese.
    /// Where the pictures of each level's start, of its container once full (balls spill through the doors) and of
    /// each game's end go; empty: none, and no window is opened.
    std::filesystem::path screenshots;
    /// Where what a player would hear (music and effects, as the device mixes them) is recorded as WAV; empty: none.
    std::filesystem::path audio;
    /// The preference store played against, made if absent and left in place; empty: a private one, removed.
    std::filesystem::path store;
    int width = 540;      ///< Size of the offscreen window the pictures are drawn in.
    int height = 960;
    /// Where each game's replay is written, as gameNN.vreplay; empty: nowhere.
    std::filesystem::path record;
    /// Replays to play back instead of playing, one game each, in order.
    std::vector<std::filesystem::path> replays;
    /// Ask for bonuses through the dialog and its rewarded advertisement, and print a line per advertisement.
    bool bonus = false;
    /// Play as on a first run, with the first game's cards; by default the player has seen them.
    bool tutorial = false;

    /// Reads the command line; nullopt with a message in *error on a bad one.
    static std::optional<AutoplayOptions> Parse(int argc, char** argv, std::string* error);
    static const char* Usage();
};

}  // namespace vekt
