#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "records/GameTally.h"

namespace vekt {

/// The player's figures over every game finished, kept in the preference store under keys "<keyPrefix>_<FIGURE>"
/// and, per level template, "<keyPrefix>_Template_<NAME>_<FIGURE>".
class LifetimeStatistics : public Component {
public:
    /// How many of the latest games keep their balls collected for the chart.
    static constexpr int kLastGames = 50;

    void Awake() override;

    /// Reads every figure from the store, replacing those in memory.
    void Load();
    /// Adds a finished game and writes the figures in one commit, or in the caller's batch when one is open.
    void Record(const GameTally& game);

    int Games() const { return games; }
    /// Sums of every finished game, with the best figures per template.
    const GameTally& Totals() const { return totals; }
    /// Balls collected in each of the latest games, oldest first.
    const std::vector<int>& LastGames() const { return lastGames; }

    std::string keyPrefix = "Stats";

private:
    std::string Key(const std::string& figure) const { return keyPrefix + "_" + figure; }
    std::string TemplateKey(const std::string& name, const char* figure) const;
    void Save() const;

    int games = 0;
    GameTally totals;
    std::vector<int> lastGames;
};

}  // namespace vekt
