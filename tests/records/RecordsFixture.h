#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/RawDatabase.h"
#include "platform/storage/TempFolder.h"
#include "records/ScoreRudeRuru.h"

namespace vekt {

/// A scene and a fresh preference store file in a temporary folder, installed as the current ones.
class RecordsFixture : public ::testing::Test {
  protected:
    RecordsFixture() {
        SceneManager::SetCurrent(&scenes);
        PreferenceStore::SetCurrent(store.get());
    }
    ~RecordsFixture() override {
        scenes.Clear();
        SceneManager::SetCurrent(nullptr);
        PreferenceStore::SetCurrent(nullptr);
    }

    /// A board named as the results menu names both of its boards.
    ScoreRudeRuru* MakeBoard(ScoreRudeRuru::OrderType order, int maxRank = 3) {
        auto* board = GameObject::Create("Board")->AddComponent<ScoreRudeRuru>();
        board->SetNameID("Rude Ruru");
        board->typeOfBoard = order;
        board->maxRank = maxRank;
        return board;
    }

    /// The records of level 0, best first.
    static std::vector<ScoreRudeRuru::ScoreRecord> Ranks(const ScoreRudeRuru& board) {
        std::vector<ScoreRudeRuru::ScoreRecord> out;
        for (int rank = 1; rank <= board.GetMaxRank(); ++rank) {
            ScoreRudeRuru::ScoreRecord r;
            if (board.Check(0, rank, r.levelPlayed, r.totalBallsCollected, r.dateTime)) out.push_back(r);
        }
        return out;
    }

    /// Every key in the store file, in text order.
    std::vector<std::string> StoredKeys() {
        std::vector<std::string> keys;
        RawDatabase raw(store->File());
        for (int i = 0;; ++i) {
            auto key =
                raw.QueryText("SELECT key FROM prefs ORDER BY key LIMIT 1 OFFSET " + std::to_string(i));
            if (!key) break;
            keys.push_back(*key);
        }
        return keys;
    }

    TempFolder folder;
    std::unique_ptr<PreferenceStore> store = std::make_unique<PreferenceStore>(folder / "prefs.sqlite3");
    SceneManager scenes;
};

}  // namespace vekt
