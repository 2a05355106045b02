/*
 * Builds each log line by joining text by hand instead of filling a JSON object, which is what
 * keeps the keys in the order written here. Integers go through Field and free text through
 * Quoted. No state is kept between calls, and the caller adds the line break.
 */
#include "PlayLog.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace vekt {

namespace {
// The JSON library adds the outer quotes and escapes quotes, backslashes and control characters,
// so a line break inside a name stays within its line. dump() throws if the text is not valid
// UTF-8.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }
std::string Field(const char* key, int value) { return "\"" + std::string(key) + "\":" + std::to_string(value); }
}  // namespace

std::string PlayLog::Format(const LevelLine& l) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", l.simSeconds);
    // The rewarded keys depend on whether the optional is set, not on its value: a grant of 0 is
    // still printed, while an unset one leaves no key.
    return "{\"event\":\"level\"," + Field("game", l.game) + "," + Field("level", l.level) +
           ",\"name_id\":" + Quoted(l.nameId) + "," + Field("ball_stock", l.ballStock) + "," +
           Field("ball_bonus", l.ballBonus) + "," + Field("shake_bonus", l.shakeBonus) + "," +
           Field("dropped", l.dropped) + "," + Field("collected", l.collected) + "," + Field("detained", l.detained) +
           "," + Field("shakes_left", l.shakesLeft) + ",\"completion\":\"" + (l.perfect ? "perfect" : "normal") +
           "\",\"sim_seconds\":" + seconds +
           (l.rewardedBalls ? "," + Field("rewarded_balls", *l.rewardedBalls) : std::string()) +
           (l.rewardedShakes ? "," + Field("rewarded_shakes", *l.rewardedShakes) : std::string()) + "}";
}

std::string PlayLog::Format(const GameLine& g) {
    return "{\"event\":\"game\"," + Field("game", g.game) + "," + Field("levels_played", g.levelsPlayed) + "," +
           Field("balls_collected", g.ballsCollected) + ",\"date_time\":" + Quoted(g.dateTime) +
           (g.cutShort ? ",\"cut_short\":true}" : "}");
}

}  // namespace vekt
