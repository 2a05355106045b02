#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/app/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/RoutineScheduler.h"

namespace {

/// A component with no frame work of its own: the cost measured is the loop's bookkeeping.
class IdleComponent : public vekt::Component {};

vekt::Routine WaitForever() { co_await vekt::Seconds{1.0e9f}; }

constexpr int kSmall = 10000;

// Nanoseconds per component of the last run at kSmall, for the ratio of the larger runs.
double g_smallCost = 0.0;

// One headless frame with range(0) idle components, each object also holding a routine that is still waiting.
// per_component_vs_10k: the cost per component against the run at 10,000 (flat is 1).
void FrameLoop(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    vekt::Application app;
    for (int i = 0; i < count; ++i) {
        auto* idle = vekt::GameObject::Create("Idle" + std::to_string(i))->AddComponent<IdleComponent>();
        idle->StartRoutine(WaitForever());
    }
    app.Frame();  // the Start pass, once
    const auto began = std::chrono::steady_clock::now();
    long long frames = 0;
    for (auto _ : state) {
        app.Frame();
        ++frames;
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - began;
    const double perComponent = spent.count() / static_cast<double>(frames) / count;
    if (count == kSmall) g_smallCost = perComponent;
    state.counters["ns_per_component"] = perComponent;
    if (g_smallCost > 0.0) state.counters["per_component_vs_10k"] = perComponent / g_smallCost;
    state.counters["routines"] = static_cast<double>(vekt::RoutineScheduler::Current().Count());
    state.counters["components"] = static_cast<double>(app.Scenes().ComponentCount());
}
BENCHMARK(FrameLoop)->Arg(kSmall)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
