/*
 * Ranks finished games per level in memory and keeps the lists in the preference store, one key
 * for each field of a record. board maps a level to its records, with rank r at index r - 1.
 * Submit inserts, sorts and cuts a list but stores nothing, so Save has to follow to keep the
 * change. Load appends to the lists, so call Clear first when board already holds records. Clear
 * empties memory alone, and Erase the store alone.
 */
#include "records/ScoreRudeRuru.h"

#include <algorithm>

#include "platform/core/TextFormat.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/PreferenceStore.h"

namespace vekt {

namespace {

using ScoreRecord = ScoreRudeRuru::ScoreRecord;
using ElementIndex = ScoreRecord::ElementIndex;

// Erase walks this list, so a field added to StoreRecord has to be added here too or its keys stay
// behind.
constexpr ElementIndex kFields[] = {ElementIndex::LevelsPlayed, ElementIndex::TotalBallsCollected,
                                    ElementIndex::DateTime};

/// More of a value ranks first.
int Descending(int x, int y) { return x > y ? -1 : (x < y ? 1 : 0); }

int Ascending(const std::string& x, const std::string& y) { return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1); }

/// The enumeration's name, or its number for a value it does not name, as scene data may give one.
template <class E>
std::string NameOf(E value) {
    // A negative value becomes a very large index, so this one comparison turns it away too.
    const auto index = static_cast<std::size_t>(value);
    if (index < std::size(EnumNames<E>::kNames)) return std::string(EnumNames<E>::kNames[index]);
    return std::to_string(static_cast<int>(value));
}

/// The full key: prefix and field name, upper-cased as a whole (a to z only).
std::string Key(const std::string& prefix, ElementIndex field) {
    std::string key = prefix + "_" + NameOf(field);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

}  // namespace

// Below zero means that x ranks before y. With 40 and 30 balls, Descending(40, 30) is -1 and the
// 40 comes first; on a tie more levels win, then the date that is smaller as text.
int ScoreRudeRuru::DecendingBallsCollected::Compare(const ScoreRecord& x, const ScoreRecord& y) const {
    if (x.totalBallsCollected != y.totalBallsCollected)
        return Descending(x.totalBallsCollected, y.totalBallsCollected);
    if (x.levelPlayed != y.levelPlayed) return Descending(x.levelPlayed, y.levelPlayed);
    return Ascending(x.dateTime, y.dateTime);
}

int ScoreRudeRuru::DecendingLevelPlayed::Compare(const ScoreRecord& x, const ScoreRecord& y) const {
    if (x.levelPlayed != y.levelPlayed) return Descending(x.levelPlayed, y.levelPlayed);
    if (x.totalBallsCollected != y.totalBallsCollected)
        return Descending(x.totalBallsCollected, y.totalBallsCollected);
    return Ascending(x.dateTime, y.dateTime);
}

bool ScoreRudeRuru::Check(int level, int rank, int& levelPlayed, int& totalBallsCollected,
                          std::string& dateTime) const {
    // Set before the tests, so a false result leaves -1, -1 and empty text behind, not the
    // caller's old values.
    levelPlayed = -1;
    totalBallsCollected = -1;
    dateTime.clear();
    if (!Levels.contains(level) || rank < 1 || rank > maxRank) return false;
    const auto it = board.find(level);
    if (it == board.end() || it->second.size() < static_cast<std::size_t>(rank)) return false;
    const ScoreRecord& record = it->second[static_cast<std::size_t>(rank - 1)];
    levelPlayed = record.levelPlayed;
    totalBallsCollected = record.totalBallsCollected;
    dateTime = record.dateTime;
    return true;
}

void ScoreRudeRuru::Submit(int level, int newLevelPlayed, int newTotalBallsCollected,
                           const std::string& newDateTime) {
    // Load and Save visit only Levels, so a record of another level would not be stored.
    if (!Levels.contains(level)) return;
    ScoreRecord record(newLevelPlayed, newTotalBallsCollected, newDateTime);
    std::vector<ScoreRecord>& list = board[level];
    // The first record of a level is neither sorted nor cut.
    if (list.empty()) {
        list.push_back(std::move(record));
        return;
    }
    // The newcomer goes to the end and the sorts are stable, so among fully equal records the
    // earlier entry stays ahead. If typeOfBoard names neither order, the list stays in order of
    // arrival and the cut drops the latest.
    list.push_back(std::move(record));
    if (typeOfBoard == OrderType::ByLevelPlayed) {
        std::stable_sort(list.begin(), list.end(), [this](const ScoreRecord& x, const ScoreRecord& y) {
            return levelPlayedSorter.Compare(x, y) < 0;
        });
    } else if (typeOfBoard == OrderType::ByBallsCollected) {
        std::stable_sort(list.begin(), list.end(), [this](const ScoreRecord& x, const ScoreRecord& y) {
            return ballsCollectedSorter.Compare(x, y) < 0;
        });
    }
    while (!list.empty() && static_cast<long long>(list.size()) > maxRank) list.pop_back();
}

// Level 3 at rank 1 gives the two labels followed by 0003 and 01. As typeOfBoard is part of the
// prefix, each order has its own stored list.
std::string ScoreRudeRuru::Prefix(int level, int rank) const {
    return nameID + "_" + NameOf(typeOfBoard) + "_" + Format("{0}{1:D4}", levelLabel, level) + "_" +
           Format("{0}{1:D2}", rankLabel, rank);
}

std::optional<ScoreRecord> ScoreRudeRuru::RetrieveRecord(const std::string& prefix) const {
    const PreferenceStore& store = PreferenceStore::Current();
    const int levels = store.GetInt(Key(prefix, ElementIndex::LevelsPlayed), -1);
    const int balls = store.GetInt(Key(prefix, ElementIndex::TotalBallsCollected), -1);
    std::string dateTime = store.GetString(Key(prefix, ElementIndex::DateTime), "");
    // -1 balls or an empty date marks a vacant rank; StoreRecord likewise skips a record with -1
    // balls. A missing level count alone does not discard the record.
    if (balls == -1 || dateTime.empty()) return std::nullopt;
    return ScoreRecord(levels, balls, std::move(dateTime));
}

void ScoreRudeRuru::StoreRecord(const std::string& prefix, const ScoreRecord& scr) const {
    if (scr.totalBallsCollected == -1) return;
    PreferenceStore& store = PreferenceStore::Current();
    store.SetInt(Key(prefix, ElementIndex::LevelsPlayed), scr.levelPlayed);
    store.SetInt(Key(prefix, ElementIndex::TotalBallsCollected), scr.totalBallsCollected);
    store.SetString(Key(prefix, ElementIndex::DateTime), scr.dateTime);
}

void ScoreRudeRuru::Load() {
    for (const int level : Levels) {
        for (int rank = 1; rank <= maxRank; ++rank) {
            // Records are taken in rank order and not sorted again. A vacant rank closes up: with
            // rank 2 vacant, the record stored at 3 moves to 2.
            if (auto record = RetrieveRecord(Prefix(level, rank))) board[level].push_back(std::move(*record));
        }
    }
}

void ScoreRudeRuru::Save() {
    // Saving a new game moves the records below it down a rank: a save cut short must not lose one of them.
    PreferenceStore::Batch batch(PreferenceStore::Current());
    for (const int level : Levels) {
        const auto it = board.find(level);
        if (it == board.end()) continue;
        // Writes only the ranks the list has; keys of ranks below its end are left as they were.
        for (std::size_t i = 0; i < it->second.size(); ++i) {
            StoreRecord(Prefix(level, static_cast<int>(i) + 1), it->second[i]);
        }
    }
}

void ScoreRudeRuru::Erase() {
    PreferenceStore& store = PreferenceStore::Current();
    PreferenceStore::Batch batch(store);
    for (const int level : Levels) {
        // Reaches ranks up to the present maxRank only.
        for (int rank = 1; rank <= maxRank; ++rank) {
            const std::string prefix = Prefix(level, rank);
            for (const ElementIndex field : kFields) store.DeleteKey(Key(prefix, field));
        }
    }
}

void ScoreRudeRuru::Clear() { board.clear(); }

// Shows the prefix as built, without the upper-casing that stored keys get.
std::string ScoreRudeRuru::ToString() const {
    std::string text;
    for (const int level : Levels) {
        const auto it = board.find(level);
        if (it == board.end()) continue;
        for (std::size_t i = 0; i < it->second.size(); ++i) {
            const ScoreRecord& r = it->second[i];
            text += Prefix(level, static_cast<int>(i) + 1) + ": [" + std::to_string(r.levelPlayed) + ", " +
                    std::to_string(r.totalBallsCollected) + ", " + r.dateTime + "]\n";
        }
    }
    return text;
}

// typeOfBoard, levelLabel and rankLabel go into the stored keys, so after a change to one of them
// Load no longer finds records saved before.
VEKT_COMPONENT(ScoreRudeRuru) {
    t.Base<ScoreBoard>()
        .Field("typeOfBoard", &ScoreRudeRuru::typeOfBoard)
        .Field("maxRank", &ScoreRudeRuru::maxRank)
        .Field("levelLabel", &ScoreRudeRuru::levelLabel)
        .Field("rankLabel", &ScoreRudeRuru::rankLabel);
}

}  // namespace vekt
