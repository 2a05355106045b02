#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game_flow/RudeRuruManager.h"
#include "playfield/Dropper.h"
#include "platform/app/Application.h"
#include "platform/input/VirtualButtons.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/widgets/Canvas.h"
#include "support/LevelInPlay.h"

namespace vekt {
namespace {

std::unique_ptr<Application> OpenBrannock(RudeRuruManager*& manager) {
    ApplicationOptions options;
    options.seed = 11;
    return OpenBrannock(options, manager);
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

/// One simulated second of the first level in play, through the whole frame: the clock runs, range(0) balls lie
/// in the container and the drop button stays held, so balls keep dropping while the timer runs. Time is per
/// simulated second.
void PlayLevel(benchmark::State& state) {
    RudeRuruManager* manager = nullptr;
    auto app = OpenBrannock(manager);
    if (!manager) return state.SkipWithError("no game manager in Brannock");
    const auto balls = static_cast<int>(state.range(0));
    manager->startingBallCount = balls + 2000;  // stock enough to go on dropping
    if (!EnterFirstLevel(*app)) return state.SkipWithError("the menus did not lead into a level");
    // The container fills faster than one drop a second lets it: the dropper drops every frame until it holds
    // the balls asked for, then goes back to its own pace with the drop button held.
    Dropper* dropper = manager->CurrentDropper().Get();
    if (!dropper) return state.SkipWithError("the level has no dropper");
    const float hiatus = dropper->minHiatus;
    dropper->minHiatus = 0.0f;
    const auto filled = [manager, balls] {
        manager->RudeRuru();
        return manager->BallsDetained() >= balls;
    };
    constexpr int kFillFrames = 60 * 120;
    const bool full = app->StepUntil(filled, kFillFrames);
    dropper->minHiatus = hiatus;
    if (!full) return state.SkipWithError("the container did not fill");
    VirtualButtons::SetHeld("RudeRuru", true);
    app->Frame();
    if (Time::IsStopped() || manager->IsPaused() || manager->IsCompleted()) {
        return state.SkipWithError("the level is not in play");
    }
    state.counters["balls_in_play_at_start"] = manager->BallsDetained();
    const int droppedBefore = manager->BallsDropped();
    int seconds = 0;
    for (auto _ : state) {
        app->StepSeconds(1.0f);
        ++seconds;
    }
    VirtualButtons::ReleaseAll();
    state.counters["balls_in_play_at_end"] = manager->BallsDetained();
    state.counters["dropped_per_s"] = static_cast<double>(manager->BallsDropped() - droppedBefore) / seconds;
    state.counters["in_play"] = Time::IsStopped() || manager->IsCompleted() ? 0 : 1;
}
// A level's container holds little more than a hundred balls before its doors open, so N stays in that range.
BENCHMARK(PlayLevel)->Arg(25)->Arg(50)->Arg(100)->Iterations(5)->Unit(benchmark::kMillisecond);

/// The interface layout pass of one frame, on the game's own interface with the first level in play.
void InterfaceLayout(benchmark::State& state) {
    RudeRuruManager* manager = nullptr;
    auto app = OpenBrannock(manager);
    if (!manager) return state.SkipWithError("no game manager in Brannock");
    if (!EnterFirstLevel(*app)) return state.SkipWithError("the menus did not lead into a level");
    app->StepSeconds(1.0f);
    for (auto _ : state) Canvas::LayoutAll();
}
BENCHMARK(InterfaceLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vekt
