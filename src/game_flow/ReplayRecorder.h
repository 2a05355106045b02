#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "records/Replay.h"

namespace vekt {

/// Writes down a game as it is played: each frame's time step and the player's actions, placed in the frame the
/// game took them in, so that a playback meets them at the same point of the loop.
class ReplayRecorder {
public:
    /// Starts a new part at the checkpoint: draws and installs a fresh random seed, notes the clocks, and keeps
    /// the frames from the next one that begins (or the one under way, when the game has not yet had its
    /// update in it).
    void BeginPart(const LevelCheckpoint& start, const Replay& header, float barStart);
    /// The game's update of the frame under way; every frame of a recorded game gets one.
    void Update();
    /// An action taken from a menu or a signal; a playback takes it before the frame it belongs to begins.
    void Before(ReplayEvent event);
    /// An action taken with the frame's input; a playback takes it with that frame's input.
    void During(ReplayEvent event);
    /// Forgets the recording, for a new game.
    void Clear() {
        replay_ = {};
        recording_ = false;
        pending_.clear();
    }
    /// Goes on recording a game saved before: the next part joins its parts.
    void Adopt(Replay soFar) {
        replay_ = std::move(soFar);
        recording_ = true;
        pending_.clear();
    }
    /// Ends the recording; what was recorded stays.
    void Stop() { recording_ = false; }
    bool IsRecording() const { return recording_; }
    Replay& Recording() { return replay_; }

private:
    /// The record of the frame under way, made when first needed.
    ReplayFrame* CurrentFrame();

    Replay replay_;
    bool recording_ = false;
    long long firstFrame_ = 0;     ///< Frame number of the current part's first frame.
    long long lastFrame_ = -1;     ///< Frame number of the last record made.
    long long updatedFrame_ = -1;  ///< Frame number of the game's latest update.
    std::vector<ReplayEvent> pending_;  ///< For the frame to come.
};

}  // namespace vekt
