/*
 * Keeps running totals over finished games in memory and mirrors them in the preference store.
 * Awake fills games, totals and lastGames from the store; Record then folds one game into them and
 * writes the whole set back, so Load has to run before the first Record or the stored figures are
 * replaced by ones counted from zero. Template names are stored as one comma-separated list, which
 * Load needs in order to find the keys of each template.
 */
#include "records/LifetimeStatistics.h"

#include <sstream>

#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/PreferenceStore.h"

namespace vekt {

namespace {

// Empty parts are dropped, so empty text yields no parts at all instead of one empty name; "3,,7"
// gives 3 and 7.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

template <class T>
std::string Join(const std::vector<T>& values) {
    std::ostringstream out;
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << values[i];
    return out.str();
}

/// A stored number of the chart, or -1 for text that is not one.
int ParseCount(const std::string& text) {
    // The limit is tested before the multiplication, so the result is at most 1000000009, which
    // fits an int. One digit more gives -1, as does a sign or a space.
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || value > 100000000) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

void LifetimeStatistics::Awake() { Load(); }

std::string LifetimeStatistics::TemplateKey(const std::string& name, const char* figure) const {
    return keyPrefix + "_Template_" + name + "_" + figure;
}

void LifetimeStatistics::Load() {
    const PreferenceStore& store = PreferenceStore::Current();
    games = store.GetInt(Key("Games"));
    totals = GameTally{};
    totals.levels = store.GetInt(Key("Levels"));
    totals.perfectCompletions = store.GetInt(Key("PerfectCompletions"));
    totals.ballsDropped = store.GetInt(Key("BallsDropped"));
    totals.ballsCollected = store.GetInt(Key("BallsCollected"));
    totals.shakesUsed = store.GetInt(Key("ShakesUsed"));
    totals.bonusesTaken = store.GetInt(Key("BonusesTaken"));
    totals.secondsPlayed = store.GetInt(Key("SecondsPlayed"));
    for (const std::string& name : Split(store.GetString(Key("Templates")))) {
        GameTally::TemplateBest& best = totals.templates[name];
        best.mostCollected = store.GetInt(TemplateKey(name, "MostCollected"), -1);
        best.fastestPerfectMs = store.GetInt(TemplateKey(name, "FastestPerfectMs"), -1);
    }
    lastGames.clear();
    for (const std::string& part : Split(store.GetString(Key("LastGames")))) {
        if (const int balls = ParseCount(part); balls >= 0) lastGames.push_back(balls);
    }
    // Keeps the newest entries when the stored list is longer than the chart: 53 entries lose the
    // first 3.
    if (lastGames.size() > static_cast<std::size_t>(kLastGames)) {
        lastGames.erase(lastGames.begin(), lastGames.end() - kLastGames);
    }
}

void LifetimeStatistics::Record(const GameTally& game) {
    ++games;
    totals.levels += game.levels;
    totals.perfectCompletions += game.perfectCompletions;
    totals.ballsDropped += game.ballsDropped;
    totals.ballsCollected += game.ballsCollected;
    totals.shakesUsed += game.shakesUsed;
    totals.bonusesTaken += game.bonusesTaken;
    totals.secondsPlayed += game.secondsPlayed;
    // -1 stands for no figure yet. It loses to a real count in the first test by itself, but as
    // the smaller number it would win the fastest-time test, hence the explicit checks on both
    // sides.
    for (const auto& [name, best] : game.templates) {
        GameTally::TemplateBest& kept = totals.templates[name];
        if (best.mostCollected > kept.mostCollected) kept.mostCollected = best.mostCollected;
        if (best.fastestPerfectMs >= 0 && (kept.fastestPerfectMs < 0 || best.fastestPerfectMs < kept.fastestPerfectMs)) {
            kept.fastestPerfectMs = best.fastestPerfectMs;
        }
    }
    lastGames.push_back(game.ballsCollected);
    if (lastGames.size() > static_cast<std::size_t>(kLastGames)) lastGames.erase(lastGames.begin());
    Save();
}

void LifetimeStatistics::Save() const {
    PreferenceStore& store = PreferenceStore::Current();
    // Has to stay in scope until the last write, so that the template list and the figures it
    // leads to are stored together.
    PreferenceStore::Batch together(store);
    store.SetInt(Key("Games"), games);
    store.SetInt(Key("Levels"), totals.levels);
    store.SetInt(Key("PerfectCompletions"), totals.perfectCompletions);
    store.SetInt(Key("BallsDropped"), totals.ballsDropped);
    store.SetInt(Key("BallsCollected"), totals.ballsCollected);
    store.SetInt(Key("ShakesUsed"), totals.shakesUsed);
    store.SetInt(Key("BonusesTaken"), totals.bonusesTaken);
    // Stored as whole seconds, rounded: 90.6 is written as 91. The total in memory keeps its
    // fraction until the next Load.
    store.SetInt(Key("SecondsPlayed"), static_cast<int>(totals.secondsPlayed + 0.5));
    std::vector<std::string> names;
    for (const auto& [name, best] : totals.templates) {
        names.push_back(name);
        store.SetInt(TemplateKey(name, "MostCollected"), best.mostCollected);
        store.SetInt(TemplateKey(name, "FastestPerfectMs"), best.fastestPerfectMs);
    }
    store.SetString(Key("Templates"), Join(names));
    store.SetString(Key("LastGames"), Join(lastGames));
}

VEKT_COMPONENT(LifetimeStatistics) { t.Field("keyPrefix", &LifetimeStatistics::keyPrefix); }

}  // namespace vekt
