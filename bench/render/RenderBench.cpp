#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <string>

#include "platform/app/Application.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace vekt {
namespace {

ApplicationOptions WindowOptions(int width = 1280, int height = 720) {
    ApplicationOptions options;
    options.openWindow = true;
    options.windowWidth = width;
    options.windowHeight = height;
    options.seed = 7;
    return options;
}

void AddBox(const char* name, Vector3 position, Vector3 scale, const char* material) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(position);
    o->transform().SetLocalScale(scale);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = "cube";
    r->material = Material::Load(material);
}

// The first level's layout: ground, an open container of 6.4 by 6.4, a dropper above it, the camera where the
// level puts it, and the balls piled in the container.
void BuildLevel(int balls) {
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetPosition({0, 9.5f, -15});
    camera->transform().LookAt({0, 1, 0});
    camera->AddComponent<Camera>()->fieldOfView = 40;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetRotation(Quaternion::Euler(50, 30, 0));
    sun->AddComponent<Light>();
    AddBox("Ground", {0, -4.25f, 0}, {40, 0.5f, 40}, "materials/ground.json");
    AddBox("Floor", {0, -0.1f, 0}, {6.0f, 0.2f, 6.0f}, "materials/container_floor.json");
    AddBox("WallPosX", {3.1f, 1, 0}, {0.2f, 4, 6.4f}, "materials/container_wall.json");
    AddBox("WallNegX", {-3.1f, 1, 0}, {0.2f, 4, 6.4f}, "materials/container_wall.json");
    AddBox("WallPosZ", {0, 1, 3.1f}, {6.4f, 4, 0.2f}, "materials/container_wall.json");
    AddBox("WallNegZ", {0, 1, -3.1f}, {6.4f, 4, 0.2f}, "materials/container_wall.json");
    GameObject* nozzle = GameObject::Create("Nozzle");
    nozzle->transform().SetPosition({0, 6.8f, 0});
    nozzle->transform().SetLocalScale({1.1f, 0.6f, 1.1f});
    nozzle->AddComponent<MeshRenderer>()->mesh = "cylinder";
    const char* colours[] = {"red", "blue", "green", "orange", "purple", "yellow"};
    for (int i = 0; i < balls; ++i) {
        GameObject* ball = GameObject::Create("Ball");
        const float size = Random::Range(0.45f, 0.9f);
        // Layers of about a hundred, jittered, as a pile settles.
        const int layer = i / 100, cell = i % 100;
        ball->transform().SetPosition({-2.7f + 0.6f * static_cast<float>(cell % 10) + Random::Range(-0.1f, 0.1f),
                                       0.4f + 0.55f * static_cast<float>(layer),
                                       -2.7f + 0.6f * static_cast<float>(cell / 10) + Random::Range(-0.1f, 0.1f)});
        ball->transform().SetLocalScale({size, size, size});
        auto* r = ball->AddComponent<MeshRenderer>();
        r->mesh = "sphere";
        r->material = Material::Load(std::string("materials/ball_") + colours[i % 6] + ".json");
        r->instanced = true;
    }
}

void RenderLevel(benchmark::State& state, int width, int height) {
    Application app(WindowOptions(width, height));
    if (!app.Renderer()) {
        state.SkipWithError("no window");
        return;
    }
    BuildLevel(static_cast<int>(state.range(0)));
    app.Frame();
    for (auto _ : state) {
        app.Frame();
        // Software GL draws when asked to finish; the frame is not over until it has.
        glFinish();
    }
    const FrameStats& stats = app.Renderer()->LastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
}

void BM_Render(benchmark::State& state) { RenderLevel(state, 1280, 720); }
// A phone held upright: balls cover four times the pixels of the landscape window's.
void BM_RenderPortrait(benchmark::State& state) { RenderLevel(state, 1080, 1920); }

// CPU time is counted over all threads: the software rasteriser shades on one thread per core.
BENCHMARK(BM_Render)
    ->Name("Render")
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPortrait)
    ->Name("Render/Portrait")
    ->Arg(100)
    ->Arg(1000)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// From an application with no window to the first level frame drawn and shown: window, GL context, shaders,
// scene and the first frame.
void BM_FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Application app(WindowOptions());
        BuildLevel(1000);
        app.Frame();
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_FirstFrame)->Name("Render/FirstFrame")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vekt
