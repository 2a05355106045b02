/*
 * Plays five games with the separate autoplay program, then opens the game over the same store and
 * compares its lifetime statistics with the player's output. ReadLines rebuilds the expected
 * totals from the JSON lines, using the same GameTally type that the game reports. The order
 * matters: the program must have finished and filled the store before the application opens it.
 * The last part opens the statistics menu and checks two of its figures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/FieldCodec.h"
#include "platform/storage/TempFolder.h"
#include "platform/widgets/Text.h"
#include "records/LifetimeStatistics.h"
#include "ui/MenuStatistics.h"

namespace vekt {
namespace {

/// What the player's own lines say the games added up to.
struct Played {
    int games = 0;
    GameTally totals;
    double simSeconds = 0.0;
    std::map<std::string, double> slowestPerfectBound;  ///< Per template, the shortest perfect level's line time.
    std::vector<int> gameBalls;
};

// Adds up "level" lines and collects the ball count of each "game" line in file order. The
// starting shakes are passed in because the lines give only the bonus and what was left.
Played ReadLines(const std::filesystem::path& log, int startingShakes) {
    Played p;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        // Parsing without exceptions gives a discarded value for a line that is not JSON; it is
        // not an object, so the next check skips it.
        const Json j = Json::parse(line, nullptr, false);
        if (!j.is_object() || !j.contains("event")) continue;
        if (j["event"] == "game") {
            ++p.games;
            p.gameBalls.push_back(j["balls_collected"].get<int>());
            continue;
        }
        if (j["event"] != "level") continue;
        const bool perfect = j["completion"] == "perfect";
        const std::string name = j["name_id"].get<std::string>();
        const double seconds = j["sim_seconds"].get<double>();
        p.totals.AddLevel(name, j["dropped"].get<int>(), j["collected"].get<int>(), perfect, seconds);
        // Used shakes are those at hand minus those left: with 3 at the start, a bonus of 1 and 2
        // left over, 2 were used.
        p.totals.shakesUsed += startingShakes + j["shake_bonus"].get<int>() - j["shakes_left"].get<int>();
        p.simSeconds += seconds;
        if (perfect) {
            // The first perfect level of a template inserts its time; later ones only lower it, so
            // times of 14 and then 12.5 seconds leave 12.5.
            auto [it, added] = p.slowestPerfectBound.try_emplace(name, seconds);
            if (!added) it->second = std::min(it->second, seconds);
        }
    }
    return p;
}

// Five games of the shipped player, then the game started again over the same store: the lifetime figures, the
// best of each template and the chart's games are what the player's lines add up to, and the statistics menu
// shows them.
TEST(AutoplayedStatisticsTest, FiveGamesReadBackAfterARestart) {
    TempFolder folder;
    const auto store = folder / "prefs.sqlite3";
    const auto log = folder / "play.jsonl";
    // The dummy drivers let the program run without a screen or sound device. Its standard output
    // becomes the log, while stderr is dropped so that messages do not mix with the lines.
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"") + VEKT_AUTOPLAY +
                                "\" --games 5 --seed 5 --stock 3 --store \"" + store.string() + "\" > \"" +
                                log.string() + "\" 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    ApplicationOptions options;
    options.seed = 1;
    options.firstScene = "Brannock";
    options.preferenceFile = store;
    Application app(options);
    const auto errors = app.LoadFirstScene();
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    app.Frame();
    const auto* manager = app.Scenes().Find("Game Manager")->GetComponent<RudeRuruManager>();
    const Played played = ReadLines(log, manager->startingShakeCount);
    ASSERT_EQ(played.games, 5);

    const LifetimeStatistics* stats = manager->lifetimeStatistics.Get();
    ASSERT_NE(stats, nullptr);
    const GameTally& t = stats->Totals();
    EXPECT_EQ(stats->Games(), 5);
    EXPECT_EQ(t.levels, played.totals.levels);
    EXPECT_EQ(t.perfectCompletions, played.totals.perfectCompletions);
    EXPECT_EQ(t.ballsDropped, played.totals.ballsDropped);
    EXPECT_EQ(t.ballsCollected, played.totals.ballsCollected);
    EXPECT_EQ(t.shakesUsed, played.totals.shakesUsed);
    EXPECT_EQ(t.bonusesTaken, 0);
    // Play time counts the levels in play, not the ready screens and the waits after them that the lines include.
    EXPECT_GT(t.secondsPlayed, 0.3 * played.simSeconds);
    EXPECT_LE(t.secondsPlayed, played.simSeconds + 1.0);
    // Compares order as well as values: the games must be kept in the order in which they were
    // played.
    EXPECT_EQ(stats->LastGames(), played.gameBalls);
    // With equal sizes, finding each expected name below proves that there is no extra template.
    ASSERT_EQ(t.templates.size(), played.totals.templates.size());
    for (const auto& [name, best] : played.totals.templates) {
        ASSERT_TRUE(t.templates.contains(name)) << name;
        EXPECT_EQ(t.templates.at(name).mostCollected, best.mostCollected) << name;
        const auto bound = played.slowestPerfectBound.find(name);
        if (bound == played.slowestPerfectBound.end()) {
            // A template without a perfect level has no fastest time, which is stored as -1.
            EXPECT_EQ(t.templates.at(name).fastestPerfectMs, -1) << name;
        } else {
            EXPECT_GT(t.templates.at(name).fastestPerfectMs, 0) << name;
            // The line's time includes waiting, so it is only an upper limit: a bound of 12.5
            // seconds allows up to 12501 ms, with 1 ms of slack.
            EXPECT_LE(t.templates.at(name).fastestPerfectMs, bound->second * 1000.0 + 1.0) << name;
        }
    }

    auto* menu = app.Scenes().Find("Interface/StatisticsMenu")->GetComponent<MenuStatistics>();
    menu->ShowMenu(true);
    app.Frame();
    // Stops here if there are too few figures, because index 4 is read below.
    ASSERT_GE(menu->figureValues.size(), 5u);
    EXPECT_EQ(menu->figureValues[0]->GetText(), "5");
    EXPECT_EQ(menu->figureValues[4]->GetText(), std::to_string(played.totals.ballsCollected));
}

}  // namespace
}  // namespace vekt
