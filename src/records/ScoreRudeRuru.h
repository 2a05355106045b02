#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/EnumNames.h"
#include "records/ScoreBoard.h"

namespace vekt {

/// The game's records board: per board level, the best games ranked by one order, kept in the preference
/// store under keys "<NAME>_<ORDER>_LVL<0000>_RNK<00>_<FIELD>".
class ScoreRudeRuru : public ScoreBoard {
  public:
    enum class OrderType { ByBallsCollected = 0, ByLevelPlayed = 1 };

    /// One finished game.
    struct ScoreRecord {
        /// Names the fields in the stored keys.
        enum class ElementIndex { LevelsPlayed = 0, TotalBallsCollected = 1, DateTime = 2 };

        ScoreRecord() = default;
        ScoreRecord(int lp, int mt, std::string dt)
            : levelPlayed(lp), totalBallsCollected(mt), dateTime(std::move(dt)) {}

        int levelPlayed = -1;
        int totalBallsCollected = -1;
        std::string dateTime;  ///< "yyyy/MM/dd - HH:mm:ss", so text order is time order.

        bool operator==(const ScoreRecord&) const = default;
    };

    /// More balls first, then more levels, then the earlier game.
    class DecendingBallsCollected {
      public:
        /// Negative when x ranks before y, positive when after, 0 when equal.
        int Compare(const ScoreRecord& x, const ScoreRecord& y) const;
    };

    /// More levels first, then more balls, then the earlier game.
    class DecendingLevelPlayed {
      public:
        /// Negative when x ranks before y, positive when after, 0 when equal.
        int Compare(const ScoreRecord& x, const ScoreRecord& y) const;
    };

    OrderType typeOfBoard = OrderType::ByBallsCollected;  ///< Ranking order; also part of the stored keys.
    int maxRank = 3;                                      ///< Longest length of a ranked list.
    /// The board levels that exist, shared by all boards.
    static inline const std::set<int> Levels{0};
    std::string levelLabel = "LVL";
    std::string rankLabel = "RNK";
    std::map<int, std::vector<ScoreRecord>> board;  ///< Ranked lists per board level, best first.
    DecendingBallsCollected ballsCollectedSorter;
    DecendingLevelPlayed levelPlayedSorter;

    int GetMaxRank() const { return maxRank; }
    OrderType GetOrderType() const { return typeOfBoard; }
    /// Copies the record at rank (1 is the best) into the outputs; false, with -1, -1 and "", when there is
    /// none.
    bool Check(int level, int rank, int& levelPlayed, int& totalBallsCollected, std::string& dateTime) const;
    /// Ranks a finished game in memory; the caller saves the board afterwards.
    void Submit(int level, int newLevelPlayed, int newTotalBallsCollected, const std::string& newDateTime);

    /// Writes every record in memory; keys of ranks beyond the lists keep what they held.
    void Save() override;
    /// Appends the stored records to the lists, in stored rank order, skipping absent ranks.
    void Load() override;
    /// Empties the board in memory only.
    void Clear() override;
    /// Deletes every key the board can have; the board in memory stays.
    void Erase() override;

    /// One line per record: "<prefix>: [levels, balls, date]".
    std::string ToString() const;

  private:
    /// "<nameID>_<order>_<levelLabel>0000_<rankLabel>00", not upper-cased.
    std::string Prefix(int level, int rank) const;
    std::optional<ScoreRecord> RetrieveRecord(const std::string& prefix) const;
    void StoreRecord(const std::string& prefix, const ScoreRecord& scr) const;
};

VEKT_ENUM_NAMES(ScoreRudeRuru::OrderType, "ByBallsCollected", "ByLevelPlayed");
VEKT_ENUM_NAMES(ScoreRudeRuru::ScoreRecord::ElementIndex, "LevelsPlayed", "TotalBallsCollected", "DateTime");

}  // namespace vekt
