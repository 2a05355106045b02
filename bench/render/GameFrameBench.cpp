#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/core/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "playfield/Container.h"
#include "playfield/DropItem.h"
#include "playfield/Dropper.h"
#include "playfield/DropperContainerSet.h"
#include "support/LevelInPlay.h"

namespace vekt {
namespace {

// Balls released per layer while filling: about what a container floor holds side by side.
constexpr int kLayer = 80;

int LiveBalls(DropperContainerSet& set) {
    std::vector<DropItem*> balls;
    set.gameObject().GetComponentsInChildren<DropItem>(balls);
    return static_cast<int>(balls.size());
}

// Releases layers of the level's own balls above its container, letting each settle, until `count` are in play
// or the container holds no more.
void Fill(Application& app, DropperContainerSet& set, int count) {
    Dropper& dropper = *set.GetDropper();
    const Vector3 above = set.GetContainer()->transform().position() + Vector3{0, 5.0f, 0};
    for (int attempt = 0; attempt < 4 * count / kLayer + 4 && LiveBalls(set) < count; ++attempt) {
        const int layer = std::min(kLayer, count - LiveBalls(set));
        for (int i = 0; i < layer; ++i) {
            const DropItemConfigSet& kind = dropper.dropItemList[static_cast<std::size_t>(i) % dropper.dropItemList.size()];
            const auto& materials = kind.materialList;
            auto material = materials.empty() ? nullptr : materials[static_cast<std::size_t>(i) % materials.size()];
            const Vector3 at = above + Vector3{Random::Range(-2.0f, 2.0f), Random::Range(0.0f, 1.5f),
                                               Random::Range(-2.0f, 2.0f)};
            dropper.RudeRuru(kind.itemTemplate, material, kind.scaleRange.min, kind.density, at);
        }
        app.StepFrames(45);
    }
}

/// The whole frame of the first level as a player has it: physics, game, interface and drawing, at the
/// window size of a phone held upright, with range(0) balls in play.
void BM_GameFrame(benchmark::State& state) {
    ApplicationOptions options;
    options.openWindow = true;
    options.windowWidth = 540;
    options.windowHeight = 960;
    options.seed = 11;
    RudeRuruManager* manager = nullptr;
    auto opened = OpenBrannock(options, manager);
    Application& app = *opened;
    if (!app.Renderer()) return state.SkipWithError("no window");
    if (!manager) return state.SkipWithError("no game manager in Brannock");
    const int wanted = static_cast<int>(state.range(0));
    manager->startingBallCount = wanted;
    if (!EnterFirstLevel(app)) return state.SkipWithError("the menus did not lead into a level");
    DropperContainerSet* set = manager->CurrentDropperContainerSet().Get();
    if (!set) return state.SkipWithError("no level");
    Fill(app, *set, wanted);
    if (Time::IsStopped() || manager->IsPaused()) return state.SkipWithError("the level is not in play");
    for (auto _ : state) {
        app.Frame();
        // Software GL draws when asked to finish; the frame is not over until it has.
        glFinish();
    }
    state.counters["balls"] = LiveBalls(*set);
    state.counters["in_play"] = Time::IsStopped() || manager->IsPaused() ? 0 : 1;
    state.counters["draw_calls"] = app.Renderer()->LastFrameStats().drawCalls;
}
// CPU time is counted over all threads, the software rasteriser's included.
BENCHMARK(BM_GameFrame)
    ->Name("GameFrame")
    ->Arg(100)
    ->Arg(1000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vekt
