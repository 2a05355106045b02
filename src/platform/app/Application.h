#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/ApplicationOptions.h"
#include "platform/scene/LoadError.h"

namespace vekt {

class SceneManager;
class RoutineScheduler;
class PreferenceStore;
class PhysicsWorld;
class RenderSystem;
class AudioSystem;
class WindowPlacement;

/// Start-up and the main loop. One application is current at a time; tests make one each.
class Application {
public:
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool HasCurrent();

    /// Opens the first scene; on bad data answers the faults, naming the file and the place in it.
    std::vector<LoadError> LoadFirstScene();
    /// Runs frames until a quit is asked for; returns the exit code.
    int Run();
    /// One pass of the main loop.
    void Frame();
    void StepFrames(int frames);
    /// Steps until pred holds, at most maxFrames; answers whether it held.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames);
    /// Steps headless frames covering at least the given seconds of real time.
    void StepSeconds(float realSeconds);

    /// Asked at the start of every frame for its real time, in place of the clock or the headless step, until
    /// cleared with an empty function: recorded play is played back through it.
    void SetFrameFeed(std::function<float()> feed) { frameFeed_ = std::move(feed); }
    bool HasFrameFeed() const { return static_cast<bool>(frameFeed_); }
    /// Draws one frame in n (1 and up), so that play runs n frames to a picture: fast forward.
    void SetFramesPerPicture(int n) { framesPerPicture_ = n < 1 ? 1 : n; }
    int FramesPerPicture() const { return framesPerPicture_; }

    void Quit() { quitRequested_ = true; }
    /// Asked for by Quit, by the window's close, or by SIGTERM or SIGINT once QuitSignals are installed.
    bool QuitRequested() const { return quitRequested_; }
    const ApplicationOptions& Options() const { return options_; }
    SceneManager& Scenes() { return *scenes_; }
    PhysicsWorld& Physics() { return *physics_; }
    /// Null when no window is open.
    RenderSystem* Renderer() { return renderer_.get(); }

private:
    float NextFrameTime();
    void PumpEvents();
    void OpenWindow();
    void OpenAudio();
    void WatchWindow(std::uint8_t change);

    ApplicationOptions options_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<RenderSystem> renderer_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<WindowPlacement> placement_;
    bool videoHeld_ = false;
    bool audioOpened_ = false;
    long framesRun_ = 0;
    bool quitRequested_ = false;
    double lastTicks_ = -1.0;
    std::function<float()> frameFeed_;
    int framesPerPicture_ = 1;
};

}  // namespace vekt
