/*
 * Checks how a score board is written to and read from the preference store: which keys it uses,
 * how it treats missing or damaged values, and what saving, clearing and erasing leave behind.
 * Each rank takes three keys, built from the upper-cased name, order, level and rank. Tests either
 * save through a board and inspect the store, or plant keys directly and load them into a new
 * board. Save() writes the ranks the board holds, and Load() appends to what is in memory, so the
 * order of these calls shapes the result.
 */
#include <gtest/gtest.h>

#include "RecordsFixture.h"

namespace vekt {
namespace {

using Order = ScoreRudeRuru::OrderType;
using Record = ScoreRudeRuru::ScoreRecord;

class ScoreStorageTest : public RecordsFixture {
  protected:
    /// Three games submitted to and saved on both boards, as the results menu does.
    void PlayThreeGames(ScoreRudeRuru& byBalls, ScoreRudeRuru& byLevels) {
        // By balls these rank 200, 120, 80 and by levels 6, 4, 2, so the two boards order the same
        // games differently.
        const Record games[] = {Record(2, 120, "2026/05/01 - 09:00:00"),
                                Record(6, 80, "2026/05/02 - 09:00:00"),
                                Record(4, 200, "2026/05/03 - 09:00:00")};
        for (const Record& g : games) {
            for (ScoreRudeRuru* board : {&byBalls, &byLevels}) {
                board->Submit(0, g.levelPlayed, g.totalBallsCollected, g.dateTime);
                // Saving after each game makes later saves overwrite ranks that have moved: 120
                // balls is stored at rank 1 first and at rank 2 once 200 arrives.
                board->Save();
            }
        }
    }

    // Writes the three keys of one rank straight to the store, past any board, so a test can plant
    // ranks in an order that submitting would not give. The prefix is a key up to its rank number,
    // such as kRank1, without the underscore that follows.
    void StoreRank(const std::string& prefix, int levels, int balls, const std::string& date) {
        store->SetInt(prefix + "_LEVELSPLAYED", levels);
        store->SetInt(prefix + "_TOTALBALLSCOLLECTED", balls);
        store->SetString(prefix + "_DATETIME", date);
    }
};

// The level is padded to four digits and the rank to two. LVL and RNK are the labels of a board
// whose labels were not set.
constexpr const char* kRank1 = "RUDE RURU_BYBALLSCOLLECTED_LVL0000_RNK01";
constexpr const char* kRank2 = "RUDE RURU_BYBALLSCOLLECTED_LVL0000_RNK02";
constexpr const char* kRank3 = "RUDE RURU_BYBALLSCOLLECTED_LVL0000_RNK03";

TEST_F(ScoreStorageTest, SavedBoardsWriteNineUpperCaseKeysEachAndReloadInRankOrder) {
    ScoreRudeRuru* byBalls = MakeBoard(Order::ByBallsCollected);
    ScoreRudeRuru* byLevels = MakeBoard(Order::ByLevelPlayed);
    PlayThreeGames(*byBalls, *byLevels);

    // The loops run in text order, as StoredKeys() reads, so the lists compare directly: 2 orders
    // * 3 ranks * 3 fields = 18 keys.
    std::vector<std::string> expected;
    for (const char* order : {"BYBALLSCOLLECTED", "BYLEVELPLAYED"}) {
        for (const char* rank : {"RNK01", "RNK02", "RNK03"}) {
            for (const char* field : {"DATETIME", "LEVELSPLAYED", "TOTALBALLSCOLLECTED"}) {
                expected.push_back(std::string("RUDE RURU_") + order + "_LVL0000_" + rank + "_" + field);
            }
        }
    }
    EXPECT_EQ(StoredKeys(), expected);
    // Reads the file past the store's getters, because the stored type matters: a count kept as
    // text makes loading skip the rank, as a test below shows.
    RawDatabase raw(store->File());
    EXPECT_EQ(raw.StorageType(std::string(kRank1) + "_LEVELSPLAYED"), "integer");
    EXPECT_EQ(raw.StorageType(std::string(kRank1) + "_TOTALBALLSCOLLECTED"), "integer");
    EXPECT_EQ(raw.StorageType(std::string(kRank1) + "_DATETIME"), "text");
    EXPECT_EQ(store->GetInt(std::string(kRank1) + "_TOTALBALLSCOLLECTED"), 200);
    EXPECT_EQ(store->GetInt("RUDE RURU_BYLEVELPLAYED_LVL0000_RNK01_LEVELSPLAYED"), 6);

    ScoreRudeRuru* reloaded = MakeBoard(Order::ByLevelPlayed);
    reloaded->Load();
    EXPECT_EQ(Ranks(*reloaded), Ranks(*byLevels));
    // Here the name and order keep their case, unlike in the stored keys.
    EXPECT_EQ(reloaded->ToString(),
              "Rude Ruru_ByLevelPlayed_LVL0000_RNK01: [6, 80, 2026/05/02 - 09:00:00]\n"
              "Rude Ruru_ByLevelPlayed_LVL0000_RNK02: [4, 200, 2026/05/03 - 09:00:00]\n"
              "Rude Ruru_ByLevelPlayed_LVL0000_RNK03: [2, 120, 2026/05/01 - 09:00:00]\n");
}

TEST_F(ScoreStorageTest, FreshStoreLoadsAnEmptyBoard) {
    ScoreRudeRuru* board = MakeBoard(Order::ByBallsCollected);
    board->Load();
    int levels, balls;
    std::string date;
    EXPECT_FALSE(board->Check(0, 1, levels, balls, date));
    EXPECT_TRUE(board->board.empty());
    EXPECT_EQ(board->ToString(), "");
}

TEST_F(ScoreStorageTest, AbsentAndDamagedRanksAreSkippedAndLaterRanksCloseUp) {
    // Each case makes rank 2 unusable in its own way between good ranks 1 and 3, and all expect
    // the same result. The lambdas capture nothing, which lets them convert to a plain function
    // pointer; that is why the store is passed in.
    struct Case {
        const char* name;
        void (*damage)(PreferenceStore&);
    } cases[] = {
        {"rank 2 missing", [](PreferenceStore&) {}},
        {"balls -1", [](PreferenceStore& s) { s.SetInt(std::string(kRank2) + "_TOTALBALLSCOLLECTED", -1); }},
        {"balls missing",
         [](PreferenceStore& s) { s.SetString(std::string(kRank2) + "_DATETIME", "2026/01/01 - 00:00:00"); }},
        {"balls stored as text",
         [](PreferenceStore& s) {
             // The date is good, so only the type of the count can cause the skip, even though its
             // text reads as 50.
             s.SetString(std::string(kRank2) + "_TOTALBALLSCOLLECTED", "50");
             s.SetString(std::string(kRank2) + "_DATETIME", "2026/01/01 - 00:00:00");
         }},
        {"date empty",
         [](PreferenceStore& s) {
             s.SetInt(std::string(kRank2) + "_TOTALBALLSCOLLECTED", 50);
             s.SetString(std::string(kRank2) + "_DATETIME", "");
         }},
        {"date stored as a number",
         [](PreferenceStore& s) {
             // Here the count is good, and the date is at fault for being a number.
             s.SetInt(std::string(kRank2) + "_TOTALBALLSCOLLECTED", 50);
             s.SetInt(std::string(kRank2) + "_DATETIME", 20260101);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is shared by all cases, so the damage from the case before has to be removed
        // first.
        for (const char* field : {"_LEVELSPLAYED", "_TOTALBALLSCOLLECTED", "_DATETIME"}) {
            store->DeleteKey(std::string(kRank2) + field);
        }
        StoreRank(kRank1, 8, 90, "2026/06/01 - 08:00:00");
        StoreRank(kRank3, 2, 30, "2026/06/03 - 08:00:00");
        c.damage(*store);

        ScoreRudeRuru* board = MakeBoard(Order::ByBallsCollected);
        board->Load();
        // The record stored at rank 3 moves up to rank 2, so a skipped rank leaves no gap.
        EXPECT_EQ(Ranks(*board), (std::vector<Record>{Record(8, 90, "2026/06/01 - 08:00:00"),
                                                      Record(2, 30, "2026/06/03 - 08:00:00")}));
    }
}

TEST_F(ScoreStorageTest, MissingOrDamagedLevelsStillLoadAsMinusOne) {
    // Levels do not decide whether a rank is loaded, unlike balls and date. Text at rank 1 and a
    // missing key at rank 2 both read as -1.
    store->SetString(std::string(kRank1) + "_LEVELSPLAYED", "seven");
    store->SetInt(std::string(kRank1) + "_TOTALBALLSCOLLECTED", 70);
    store->SetString(std::string(kRank1) + "_DATETIME", "2026/06/01 - 08:00:00");
    store->SetInt(std::string(kRank2) + "_TOTALBALLSCOLLECTED", 60);
    store->SetString(std::string(kRank2) + "_DATETIME", "2026/06/02 - 08:00:00");
    ScoreRudeRuru* board = MakeBoard(Order::ByBallsCollected);
    board->Load();
    EXPECT_EQ(Ranks(*board), (std::vector<Record>{Record(-1, 70, "2026/06/01 - 08:00:00"),
                                                  Record(-1, 60, "2026/06/02 - 08:00:00")}));
}

TEST_F(ScoreStorageTest, LoadKeepsStoredOrderAndAppendsToWhatIsInMemory) {
    // Stored out of order: loading does not sort.
    StoreRank(kRank1, 1, 10, "2026/06/01 - 08:00:00");
    StoreRank(kRank2, 9, 99, "2026/06/02 - 08:00:00");
    // A maxRank of 4 leaves room for the one record in memory and the two stored ones.
    ScoreRudeRuru* board = MakeBoard(Order::ByBallsCollected, 4);
    board->Submit(0, 5, 55, "2026/06/03 - 08:00:00");
    board->Load();
    // The record in memory comes first, then the stored ranks as they were, although 99 balls
    // would sort ahead of both others.
    EXPECT_EQ(Ranks(*board), (std::vector<Record>{Record(5, 55, "2026/06/03 - 08:00:00"),
                                                  Record(1, 10, "2026/06/01 - 08:00:00"),
                                                  Record(9, 99, "2026/06/02 - 08:00:00")}));
}

TEST_F(ScoreStorageTest, ClearThenSaveKeepsTheStoreAndSaveNeverDeletesLongerLists) {
    ScoreRudeRuru* byBalls = MakeBoard(Order::ByBallsCollected);
    ScoreRudeRuru* byLevels = MakeBoard(Order::ByLevelPlayed);
    PlayThreeGames(*byBalls, *byLevels);
    const auto before = StoredKeys();

    byBalls->Clear();
    EXPECT_TRUE(byBalls->board.empty());
    // An empty board has no rank to write, so this save changes nothing in the store.
    byBalls->Save();
    EXPECT_EQ(StoredKeys(), before);
    EXPECT_EQ(store->GetInt(std::string(kRank1) + "_TOTALBALLSCOLLECTED"), 200);

    // The single record goes to rank 1 and replaces 200 with 5. Rank 2 keeps the 120 of the
    // earlier save, since a shorter list does not remove the ranks beyond its end.
    byBalls->Submit(0, 1, 5, "2026/07/01 - 10:00:00");
    byBalls->Save();
    EXPECT_EQ(store->GetInt(std::string(kRank1) + "_TOTALBALLSCOLLECTED"), 5);
    EXPECT_EQ(store->GetInt(std::string(kRank2) + "_TOTALBALLSCOLLECTED"), 120);
    EXPECT_EQ(StoredKeys(), before);
}

TEST_F(ScoreStorageTest, RecordWithoutBallsIsNeverWritten) {
    ScoreRudeRuru* board = MakeBoard(Order::ByBallsCollected);
    // A count of -1 means no record here, just as a stored -1 makes loading skip the rank.
    board->Submit(0, 3, -1, "2026/07/01 - 10:00:00");
    board->Save();
    EXPECT_TRUE(StoredKeys().empty());
}

TEST_F(ScoreStorageTest, EraseDeletesOnlyThisBoardsKeysAndKeepsMemory) {
    ScoreRudeRuru* byBalls = MakeBoard(Order::ByBallsCollected);
    ScoreRudeRuru* byLevels = MakeBoard(Order::ByLevelPlayed);
    PlayThreeGames(*byBalls, *byLevels);
    // A key outside both boards. With the 9 keys of the level board it makes the 10 expected after
    // the erase.
    store->SetInt("Screen_Language", 1);
    const auto memory = Ranks(*byBalls);

    byBalls->Erase();
    // Erase() acts on the store and leaves memory alone, the reverse of Clear().
    EXPECT_EQ(Ranks(*byBalls), memory);
    const auto left = StoredKeys();
    EXPECT_EQ(left.size(), 10u);
    for (const auto& key : left) EXPECT_EQ(key.find("BYBALLSCOLLECTED"), std::string::npos) << key;
    EXPECT_TRUE(store->HasKey("Screen_Language"));

    // A new board is needed to see what is stored, because byBalls still holds its records and
    // Load() would append to them.
    ScoreRudeRuru* reloaded = MakeBoard(Order::ByBallsCollected);
    reloaded->Load();
    EXPECT_TRUE(Ranks(*reloaded).empty());
}

TEST_F(ScoreStorageTest, LabelsAndWideNumbersShapeTheKeys) {
    ScoreRudeRuru* board = MakeBoard(Order::ByLevelPlayed, 12);
    board->SetNameID("Mixed Case");
    board->levelLabel = "lv";
    // Submitted worst first: 11 levels end at rank 1 and 0 levels at rank 12, whose number fills
    // both digits.
    for (int i = 0; i < 12; ++i) board->Submit(0, i, i, "2026/07/01 - 10:00:00");
    board->Save();
    // The default of -7 tells the stored 0 from a missing key. The label "lv" is upper-cased in
    // the key but stays as given in ToString().
    EXPECT_EQ(store->GetInt("MIXED CASE_BYLEVELPLAYED_LV0000_RNK12_LEVELSPLAYED", -7), 0);
    // The first 50 characters end two digits into the date, which is enough to cover the name,
    // order, label, rank and both counts.
    EXPECT_EQ(board->ToString().substr(0, 50), "Mixed Case_ByLevelPlayed_lv0000_RNK01: [11, 11, 20");
}

}  // namespace
}  // namespace vekt
