#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vekt {

/// One thing the player did, as the game took it.
struct ReplayEvent {
    enum class Kind : std::uint8_t {
        Drop,      ///< value: the bar's value the ball took
        Shake,
        AddBalls,  ///< value: balls granted
        AddShakes, ///< value: shakes granted
        Play,      ///< the ready screen was left
        Pause,
        Resume,
        Rotate,    ///< value: degrees about the vertical
        Tilt,      ///< value: degrees about the sideways axis
    };
    Kind kind = Kind::Drop;
    float value = 0.0f;
    bool operator==(const ReplayEvent&) const = default;
};

/// One pass of the main loop: its time step and what the player did in it.
struct ReplayFrame {
    float realSeconds = 0.0f;
    float gameSeconds = 0.0f;            ///< 0 while a menu held the game clock.
    std::vector<ReplayEvent> before;     ///< Taken before the frame began (menu presses).
    std::vector<ReplayEvent> during;     ///< Taken with the frame's input (drops, shakes, camera).
    bool operator==(const ReplayFrame&) const = default;
};

/// Where a level starts: what a new game or a continued one sets before installing it.
struct LevelCheckpoint {
    bool randomized = false;
    int level = 0;             ///< Template index.
    int levelPlayed = 0;       ///< Levels started before this one.
    int ballCount = 0;         ///< Stock carried in, before the bonus.
    int ballBonus = 0;
    int shakeBonus = 0;
    int accumulatedBalls = 0;
    bool operator==(const LevelCheckpoint&) const = default;
};

/// A stretch of play from a checkpoint: a new game, or a game continued after the program ended.
struct ReplayPart {
    std::uint32_t seed = 1;
    LevelCheckpoint start;
    double gameClock = 0.0;      ///< The clocks and the physics step phase as the part began.
    double levelClock = 0.0;
    double realClock = 0.0;
    double physicsPhase = 0.0;
    double physicsClock = 0.0;
    float barStart = 0.0f;       ///< When the size bar began its sweep, on the level clock.
    std::vector<ReplayFrame> frames;
    bool operator==(const ReplayPart&) const = default;
};

/// Everything needed to play a game again exactly, and to check that this build can.
struct Replay {
    std::string gameVersion;
    std::string levelSetHash;
    std::map<std::string, std::string> options;  ///< Every play option in force, by preference key.
    std::vector<ReplayPart> parts;
    /// The level to start again on continuing; absent in a finished game's replay.
    std::optional<LevelCheckpoint> resumeAt;
    int levelsPlayed = 0;        ///< The result, checked when a playback ends.
    int ballsCollected = 0;
    std::string dateTime;        ///< The board entry's date; empty until the game ended.
    bool operator==(const Replay&) const = default;
};

}  // namespace vekt
