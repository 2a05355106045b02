/*
 * Times the destruction of a flat scene of parentless objects, with building and tearing down the
 * application kept off the clock.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace {

// Destroying range(0) top-level objects in one frame; the time per object stays flat when removal is linear.
void RemoveRoots(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<vekt::Application>();
        for (int i = 0; i < count; ++i) vekt::GameObject::Create("Root" + std::to_string(i));
        state.ResumeTiming();
        for (vekt::GameObject* root : app->Scenes().RootObjects()) vekt::Destroy(root);
        // The flush stays inside the timed span, so removal work left pending by Destroy is
        // charged here and not to the untimed reset.
        app->Scenes().FlushDestroyed();
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    // The inverted rate is time divided by objects times iterations: 10,000 objects removed in 5
    // ms read as 500 ns each.
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(count),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(RemoveRoots)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
