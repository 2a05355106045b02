#include <benchmark/benchmark.h>

#include <memory>

#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/input/VirtualButtons.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace vekt {
namespace {

std::unique_ptr<Application> OpenBrannock(RudeRuruManager*& manager) {
    ApplicationOptions options;
    options.seed = 11;
    options.firstScene = "Brannock";
    auto app = std::make_unique<Application>(options);
    app->LoadFirstScene();
    app->Frame();
    GameObject* object = app->Scenes().Find("Game Manager");
    manager = object ? object->GetComponent<RudeRuruManager>() : nullptr;
    return app;
}

/// Installing a level: removing the previous copy, building a new one from its template, connecting it and
/// placing the camera, as every level start does.
void BM_LevelStart(benchmark::State& state) {
    RudeRuruManager* manager = nullptr;
    auto app = OpenBrannock(manager);
    if (!manager) return state.SkipWithError("no game manager in Brannock");
    int level = 0;
    for (auto _ : state) {
        manager->StartNewGame(level);
        level = (level + 1) % static_cast<int>(manager->dcsTempalteList.size());
        state.PauseTiming();
        app->Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMicrosecond);

/// One simulated second of the first level after range(0) seconds of dropping have filled its container; the
/// drop button is let go while timing, so the balls settle and drain as iterations go on.
void BM_PlaySecond(benchmark::State& state) {
    RudeRuruManager* manager = nullptr;
    auto app = OpenBrannock(manager);
    if (!manager) return state.SkipWithError("no game manager in Brannock");
    manager->startingBallCount = 1000;
    manager->StartNewGame(0);
    VirtualButtons::SetHeld("RudeRuru", true);
    app->StepSeconds(static_cast<float>(state.range(0)));
    VirtualButtons::ReleaseAll();
    state.counters["balls_dropped"] = manager->BallsDropped();
    for (auto _ : state) app->StepSeconds(1.0f);
}
BENCHMARK(BM_PlaySecond)->Arg(5)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vekt
