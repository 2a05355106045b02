#include <benchmark/benchmark.h>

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

constexpr int kComponents = 10000;
constexpr int kRoutines = 10000;

// One headless frame with 10k idle components, each object also holding a routine that is still waiting.
void FrameLoop(benchmark::State& state) {
    vekt::Application app;
    for (int i = 0; i < kComponents; ++i) {
        auto* idle = vekt::GameObject::Create("Idle" + std::to_string(i))->AddComponent<IdleComponent>();
        if (i < kRoutines) idle->StartRoutine(WaitForever());
    }
    app.Frame();  // the Start pass, once
    for (auto _ : state) app.Frame();
    state.counters["routines"] = static_cast<double>(vekt::RoutineScheduler::Current().Count());
    state.counters["components"] = static_cast<double>(app.Scenes().ComponentCount());
}
BENCHMARK(FrameLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
