#pragma once

#include <cstddef>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/time/ClockStop.h"
#include "records/Replay.h"

namespace vekt {

class RudeRuruManager;

/// Plays a recorded game back through the real loop: it feeds the application each recorded time step, holds
/// the game clock where the recording had it held, takes the recorded menu actions before their frame and hands
/// the input actions to the game's input in theirs. The recorded play options stand in for the stored ones
/// meanwhile. One plays at a time.
class ReplayPlayer {
public:
    /// Real seconds of the frames run once the recording is used up.
    static constexpr float kIdleFrameSeconds = 1.0f / 60.0f;

    ReplayPlayer(Replay replay, RudeRuruManager& manager);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    /// The player under way, if any.
    static ReplayPlayer* Active() { return active_; }

    /// Takes over the application's frames; the game starts before the next one.
    void Start();
    /// Gives the frames back and the stored options; the game stays as it is.
    void Stop();
    /// Hands the frame's input actions to the game; the game's input calls it once a frame while playing back.
    void TakeInput(RudeRuruManager& manager);
    /// The playback does not match the recording (said on the log once); it stops where it noticed.
    void Diverge(const char* what);

    bool IsPlaying() const { return playing_; }
    /// The scene is being started afresh between two parts: its game and interface are replaced meanwhile.
    bool IsReloadingScene() const { return sceneReloading_; }
    /// The game played back; another one after each fresh scene.
    RudeRuruManager* Manager() const { return manager_.Get(); }
    bool IsFinished() const { return finished_; }
    bool HasDiverged() const { return diverged_; }
    const Replay& Recording() const { return replay_; }

private:
    float NextFrame();
    static RudeRuruManager* FindManager();
    void BeginPart(const ReplayPart& part);

    static inline ReplayPlayer* active_ = nullptr;
    Replay replay_;
    Ref<RudeRuruManager> manager_;
    std::size_t part_ = 0;
    std::size_t frame_ = 0;
    bool partBegun_ = false;
    bool sceneReloading_ = false;  ///< The scene is being started afresh for the next part.
    const ReplayFrame* current_ = nullptr;  ///< The frame under way.
    ClockStop held_;
    bool playing_ = false;
    bool finished_ = false;
    bool diverged_ = false;
};

}  // namespace vekt
