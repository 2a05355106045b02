#include "platform/app/Application.h"

#include <SDL.h>

#include <cassert>
#include <chrono>

#include "platform/app/QuitSignals.h"
#include "platform/app/WindowPlacement.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioVoices.h"
#include "platform/core/Random.h"
#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "platform/widgets/Widgets.h"

namespace vekt {

namespace {
Application* g_current = nullptr;
}

Application::Application(ApplicationOptions options) : options_(std::move(options)) {
    assert(!g_current && "one application at a time");
    g_current = this;
    Time::Reset();
    InputSystem::Reset();
    // The pause and the voices are process-wide; an earlier application in the same process must not silence
    // this one, nor hold its voices.
    AudioListener::SetPause(false);
    AudioVoices::StopAll();
    Screen::SetFocus(true);
    Random::InitState(options_.seed != 0 ? options_.seed
                                         : static_cast<std::uint32_t>(
                                               std::chrono::steady_clock::now().time_since_epoch().count()));
    if (!options_.preferenceFile.empty()) {
        preferences_ = std::make_unique<PreferenceStore>(options_.preferenceFile);
        PreferenceStore::SetCurrent(preferences_.get());
    }
    routines_ = std::make_unique<RoutineScheduler>();
    RoutineScheduler::SetCurrent(routines_.get());
    scenes_ = std::make_unique<SceneManager>();
    SceneManager::SetCurrent(scenes_.get());
    physics_ = std::make_unique<PhysicsWorld>();
    PhysicsWorld::SetCurrent(physics_.get());
    if (options_.openAudio) audio_ = std::make_unique<AudioSystem>();
    if (options_.openWindow) OpenWindow();
    // With a window the sound device, like the game controllers, opens once the first picture is up: probing the
    // devices takes longer than opening the window, and a player waits for the picture, not for the sound.
    if (audio_ && !renderer_) OpenAudio();
}

void Application::OpenWindow() {
    renderer_ = std::make_unique<RenderSystem>();
    RenderSystem::SetCurrent(renderer_.get());
    WindowRect place{0, 0, options_.windowWidth, options_.windowHeight};
    // Only a played game fits and remembers its window; tests and tools ask for exact sizes.
    const bool placed = !options_.headless && RenderSystem::StartVideo();
    if (placed) {
        videoHeld_ = true;
        place = WindowPlacement::Opening(PreferenceStore::Current(), place.width, place.height);
    }
    if (!renderer_->OpenWindow("Vekt", place.width, place.height)) {
        renderer_.reset();
        return;
    }
    if (!placed) return;
    SDL_SetWindowPosition(renderer_->Window(), place.x, place.y);
    placement_ = std::make_unique<WindowPlacement>();
    placement_->Track(renderer_->Window());
    if (WindowPlacement::OpensFullscreen(PreferenceStore::Current())) renderer_->SetFullscreen(true);
}

void Application::OpenAudio() {
    audioOpened_ = true;
    audio_->Open();
}

Application::~Application() {
    scenes_->Clear();
    scenes_.reset();
    SceneManager::SetCurrent(nullptr);
    if (placement_ && renderer_) placement_->Remember(renderer_->Window(), PreferenceStore::Current());
    renderer_.reset();
    if (videoHeld_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    audio_.reset();
    physics_.reset();
    routines_.reset();
    RoutineScheduler::SetCurrent(nullptr);
    if (preferences_) PreferenceStore::SetCurrent(nullptr);
    g_current = nullptr;
}

Application& Application::Current() {
    assert(g_current && "no application");
    return *g_current;
}

bool Application::HasCurrent() { return g_current != nullptr; }

std::vector<LoadError> Application::LoadFirstScene() { return scenes_->LoadSceneNow(options_.firstScene); }

float Application::NextFrameTime() {
    if (frameFeed_) {
        // A copy, as the feed may clear itself.
        const std::function<float()> feed = frameFeed_;
        const float seconds = feed();
        lastTicks_ = -1.0;
        return seconds;
    }
    if (options_.headless) return options_.headlessFrameTime;
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
    const double dt = lastTicks_ < 0.0 ? 0.0 : now - lastTicks_;
    lastTicks_ = now;
    return static_cast<float>(dt);
}

void Application::PumpEvents() {
    if (!renderer_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            Quit();
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) WatchWindow(event.window.event);
        if (renderer_->HandleEvent(event)) continue;
        InputSystem::HandleEvent(event);
    }
}

void Application::WatchWindow(std::uint8_t change) {
    switch (change) {
    case SDL_WINDOWEVENT_FOCUS_LOST: Screen::SetFocus(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Screen::SetFocus(true); break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (placement_) placement_->Track(renderer_->Window());
        break;
    default: break;
    }
}

// The order of one frame; every hook is called from here.
void Application::Frame() {
    // The frame after the first picture, the devices it did without (see the constructor).
    if (framesRun_ == 1) InputSystem::OpenControllers();
    if (audio_ && !audioOpened_ && framesRun_ > 0) OpenAudio();
    ++framesRun_;
    Time::BeginFrame(NextFrameTime());
    PumpEvents();
    Widgets::BeginFrame();
    physics_->Simulate(Time::DeltaTime());
    scenes_->RunStart();
    scenes_->RunUpdate();
    routines_->Tick();
    scenes_->RunLateUpdate();
    if (renderer_ && framesRun_ % framesPerPicture_ == 0) renderer_->Render(physics_->InterpolationAlpha());
    InputSystem::EndFrame();
    scenes_->EndOfFrame();
    // A quit signal takes effect between frames, so the frame under way is finished first.
    if (QuitSignals::Received()) Quit();
}

void Application::StepFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Frame();
}

bool Application::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Frame();
    }
    return pred();
}

void Application::StepSeconds(float realSeconds) {
    double covered = 0.0;
    while (covered < realSeconds) {
        Frame();
        if (Time::UnscaledDeltaTime() <= 0.0f) break;
        covered += Time::UnscaledDeltaTime();
    }
}

int Application::Run() {
    // The window's line on stderr said what is missing; looping on without it would show nothing, for good.
    if (options_.openWindow && !renderer_) return 1;
    while (!quitRequested_) {
        Frame();
        // The faults were written out when the load failed; a game without its scene cannot go on.
        if (!scenes_->LoadErrors().empty()) return 1;
    }
    return 0;
}

}  // namespace vekt
