#pragma once

#include <optional>
#include <string>

namespace vekt {

/// One finished level, counted at the moment the game moved on.
struct LevelLine {
    int game = 0;
    int level = 0;          ///< Template index.
    std::string nameId;
    int ballStock = 0;      ///< Stock carried into the level, before any bonus.
    int ballBonus = 0;
    int shakeBonus = 0;
    int dropped = 0;
    int collected = 0;
    int detained = 0;
    int shakesLeft = 0;
    bool perfect = false;
    double simSeconds = 0;  ///< Game clock from the level's start to the moment the game moved on.
    std::optional<int> rewardedBalls;   ///< Bonus balls the rewarded advertisements granted (with --bonus).
    std::optional<int> rewardedShakes;  ///< Bonus shakes likewise.
};

/// One finished game.
struct GameLine {
    int game = 0;
    int levelsPlayed = 0;
    int ballsCollected = 0;
    std::string dateTime;
    bool cutShort = false;  ///< Ended at --max-levels: no results screen, so not entered in the records.
};

/// The JSON lines vekt-autoplay prints, one object per line with a fixed order of keys.
class PlayLog {
public:
    static std::string Format(const LevelLine& line);
    static std::string Format(const GameLine& line);
};

}  // namespace vekt
