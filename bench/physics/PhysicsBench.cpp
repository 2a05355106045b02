#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/time/Time.h"

namespace vekt {
namespace {

/// N balls of radius 0.25 dropped in layers into a walled 8 x 8 box; one simulated second of 50 steps.
void BM_Physics(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<Application> app;
    for (auto _ : state) {
        state.PauseTiming();
        app.reset();
        ApplicationOptions options;
        options.seed = 7;
        app = std::make_unique<Application>(options);
        SceneBuilder::BuildScene(Json::parse(R"({"objects":[
            {"name":"Box","components":[{"type":"BoxCollider","size":[8,0.5,8],"center":[0,-0.25,0]}],"children":[
              {"name":"N","position":[0,5,4],"components":[{"type":"BoxCollider","size":[8,10,0.2]}]},
              {"name":"S","position":[0,5,-4],"components":[{"type":"BoxCollider","size":[8,10,0.2]}]},
              {"name":"E","position":[4,5,0],"components":[{"type":"BoxCollider","size":[0.2,10,8]}]},
              {"name":"W","position":[-4,5,0],"components":[{"type":"BoxCollider","size":[0.2,10,8]}]}]}]})"),
                                 "bench-box");
        const Prefab ball = Prefab::FromDocument(Json::parse(R"({"root":{"name":"Ball","scale":[0.5,0.5,0.5],
            "components":[{"type":"SphereCollider"},{"type":"Rigidbody"}]}})"),
                                                 "bench-ball");
        for (int i = 0; i < count; ++i) {
            const int layer = i / 196;
            const int cell = i % 196;
            const Vector3 at{-3.5f + 0.52f * static_cast<float>(cell % 14) + 0.01f * static_cast<float>(layer % 3),
                             0.5f + 0.6f * static_cast<float>(layer),
                             -3.5f + 0.52f * static_cast<float>(cell / 14)};
            Instantiate(ball, at, Quaternion::Identity());
        }
        state.ResumeTiming();
        for (int step = 0; step < 50; ++step) app->Physics().Simulate(Time::kFixedDeltaTime);
        benchmark::DoNotOptimize(app->Physics().StepCount());
    }
    state.SetLabel(std::to_string(count) + " balls, 1 s");
}

BENCHMARK(BM_Physics)->Name("Physics")->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vekt
