#pragma once

#include <map>
#include <string>

namespace vekt {

/// What one game adds to the lifetime figures, counted in memory while it is played.
struct GameTally {
    /// A level template's best figures; -1 where there is none yet.
    struct TemplateBest {
        int mostCollected = -1;
        int fastestPerfectMs = -1;  ///< Game-clock milliseconds from the start of play to the completion.
    };

    int levels = 0;
    int perfectCompletions = 0;
    int ballsDropped = 0;
    int ballsCollected = 0;
    int shakesUsed = 0;
    int bonusesTaken = 0;       ///< Bonus requests granted.
    double secondsPlayed = 0.0;  ///< Game clock while a level was in play.
    std::map<std::string, TemplateBest> templates;  ///< By the template's name.

    /// Counts a finished level of the named template.
    void AddLevel(const std::string& templateName, int dropped, int collected, bool perfect, double seconds) {
        ++levels;
        ballsDropped += dropped;
        ballsCollected += collected;
        TemplateBest& best = templates[templateName];
        if (collected > best.mostCollected) best.mostCollected = collected;
        if (!perfect) return;
        ++perfectCompletions;
        const int ms = static_cast<int>(seconds * 1000.0 + 0.5);
        if (best.fastestPerfectMs < 0 || ms < best.fastestPerfectMs) best.fastestPerfectMs = ms;
    }
};

}  // namespace vekt
