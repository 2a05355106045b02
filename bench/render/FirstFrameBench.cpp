#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>

#include "platform/app/Application.h"
#include "support/ProcessFolder.h"
#include "support/StartUpOptions.h"

namespace vekt {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The floor under it: SDL and OpenGL alone, one window and one cleared frame. Seconds, or a negative number
// when no GL 3.3 window opens.
double BareStart() {
    const auto start = Clock::now();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return -1.0;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    double seconds = -1.0;
    if (context) {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.05f, 0.09f, 0.19f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        glFinish();
        seconds = Since(start);
        SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return seconds;
}

// What the player waits for: the application made as the game makes it (window and sound), the start-up scene
// loaded and its first frame drawn and finished, beside a bare start in the same iteration ("bare_ms",
// "x_bare"). The counters split it into the window (context and the one program of the first picture), the
// scene, and the frame (most of it the software rasteriser generating that program's code); "next_ms" is the
// frame after the picture, which opens the sound device and the game controllers and builds the first of the
// 3D programs.
void Render_FirstFrame_StartUp(benchmark::State& state) {
    double window = 0, scene = 0, frame = 0, next = 0, bare = 0, total = 0;
    for (auto _ : state) {
        const double bareSeconds = BareStart();
        if (bareSeconds < 0) {
            state.SkipWithError("no GL 3.3 window");
            return;
        }
        bare += bareSeconds;
        const auto start = Clock::now();
        Application app(StartUpOptions(kWidth, kHeight, ProcessFolder() / "store.sqlite3"));
        window += Since(start);
        const auto loading = Clock::now();
        if (!app.Renderer() || !app.LoadFirstScene().empty()) {
            state.SkipWithError("no window or no start-up scene");
            return;
        }
        scene += Since(loading);
        const auto drawing = Clock::now();
        app.Frame();
        glFinish();
        frame += Since(drawing);
        const double picture = Since(start);
        total += picture;
        state.SetIterationTime(picture);
        const auto following = Clock::now();
        app.Frame();
        glFinish();
        next += Since(following);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["window_ms"] = 1000 * window / n;
    state.counters["scene_ms"] = 1000 * scene / n;
    state.counters["frame_ms"] = 1000 * frame / n;
    state.counters["next_ms"] = 1000 * next / n;
    state.counters["bare_ms"] = 1000 * bare / n;
    state.counters["x_bare"] = total / bare;
    state.counters["target_met"] = total <= 1.5 * bare;
}
BENCHMARK(Render_FirstFrame_StartUp)
    ->Name("Render/FirstFrame/StartUp")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace vekt
