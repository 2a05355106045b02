#include <gtest/gtest.h>

#include <random>

#include "RecordsFixture.h"
#include "platform/storage/PowerCutVfs.h"

namespace vekt {
namespace {

using Order = ScoreRudeRuru::OrderType;
using Record = ScoreRudeRuru::ScoreRecord;

class ScoreSavePowerCutTest : public RecordsFixture {
  protected:
    // A store opened through the VFS must close before the VFS goes.
    ~ScoreSavePowerCutTest() override {
        PreferenceStore::SetCurrent(nullptr);
        store.reset();
    }

    /// Opens the store on a file of its own, through the VFS that can cut the power.
    void OpenStore(const std::string& name) {
        PreferenceStore::SetCurrent(nullptr);
        store = std::make_unique<PreferenceStore>(folder / name);
        PreferenceStore::SetCurrent(store.get());
    }

    PowerCutVfs vfs;
};

// A new best game moves every record down one rank: a save cut short must leave the old ranks or the new ones,
// never one where a game saved before is gone.
TEST_F(ScoreSavePowerCutTest, SaveCutShortKeepsEveryGameSavedBefore) {
    const Record saved[] = {Record(6, 300, "2026/05/01 - 09:00:00"), Record(4, 200, "2026/05/02 - 09:00:00"),
                            Record(2, 100, "2026/05/03 - 09:00:00")};
    const Record best(9, 900, "2026/05/04 - 09:00:00");
    const std::vector<Record> before(std::begin(saved), std::end(saved));
    const std::vector<Record> after{best, saved[0], saved[1]};
    std::mt19937 random(3);
    bool savedWhole = false;
    for (long cut = 0; !savedWhole; ++cut) {
        SCOPED_TRACE("power cut at write " + std::to_string(cut));
        ASSERT_LT(cut, 200);
        const std::string name = "prefs-" + std::to_string(cut) + ".sqlite3";
        OpenStore(name);
        ScoreRudeRuru* board = MakeBoard(Order::ByBallsCollected);
        for (const Record& r : saved) board->Submit(0, r.levelPlayed, r.totalBallsCollected, r.dateTime);
        board->Save();

        board->Submit(0, best.levelPlayed, best.totalBallsCollected, best.dateTime);
        vfs.CutAfterWrites(cut);
        ::testing::internal::CaptureStderr();
        board->Save();
        ::testing::internal::GetCapturedStderr();
        savedWhole = !vfs.PowerIsCut();
        PreferenceStore::SetCurrent(nullptr);
        store.reset();
        vfs.Restore(cut % 2 == 0 ? 0.0 : 0.5, random);

        OpenStore(name);
        ScoreRudeRuru* reloaded = MakeBoard(Order::ByBallsCollected);
        reloaded->Load();
        const auto ranks = Ranks(*reloaded);
        EXPECT_TRUE(ranks == before || ranks == after) << reloaded->ToString();
        if (savedWhole) {
            EXPECT_EQ(ranks, after);
        }
    }
}

}  // namespace
}  // namespace vekt
