#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/TempFolder.h"
#include "records/ScoreRudeRuru.h"

namespace vekt {
namespace {

ScoreRudeRuru* MakeBoard(ScoreRudeRuru::OrderType order) {
    auto* board = GameObject::Create("Board")->AddComponent<ScoreRudeRuru>();
    board->SetNameID("Rude Ruru");
    board->typeOfBoard = order;
    return board;
}

/// What the results menu does at the end of a game: the game submitted to both boards, each saved in full, on a
/// real file in the temporary folder. Should stay well under 50 ms.
void BM_RecordsSave(benchmark::State& state) {
    TempFolder folder;
    SceneManager scenes;
    SceneManager::SetCurrent(&scenes);
    auto store = std::make_unique<PreferenceStore>(folder / "prefs.sqlite3");
    PreferenceStore::SetCurrent(store.get());
    ScoreRudeRuru* boards[] = {MakeBoard(ScoreRudeRuru::OrderType::ByBallsCollected),
                               MakeBoard(ScoreRudeRuru::OrderType::ByLevelPlayed)};
    int game = 0;
    for (auto _ : state) {
        ++game;
        for (ScoreRudeRuru* board : boards) {
            board->Submit(0, game % 17, game, "2026/05/01 - 09:00:" + std::to_string(10 + game % 50));
            board->Save();
        }
    }
    PreferenceStore::SetCurrent(nullptr);
    store.reset();
    scenes.Clear();
    SceneManager::SetCurrent(nullptr);
}
BENCHMARK(BM_RecordsSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vekt
