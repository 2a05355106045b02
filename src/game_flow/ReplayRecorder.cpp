/*
 * Builds a replay out of parts, each with its starting state and one record per frame. Update
 * closes a frame for menu actions: those arriving earlier join its record, later ones wait in
 * pending_ for the next. Input actions go straight into the current record.
 */
#include "game_flow/ReplayRecorder.h"

#include "platform/core/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

namespace vekt {

void ReplayRecorder::BeginPart(const LevelCheckpoint& start, const Replay& header, float barStart) {
    // The header is copied only for a new recording; a game continued through Adopt keeps its own
    // and gains a part.
    if (!recording_) {
        replay_ = header;
        recording_ = true;
    }
    ReplayPart part;
    // Setting the lowest bit keeps the seed from being zero.
    part.seed = Random::Global().NextUInt() | 1u;
    Random::InitState(part.seed);
    part.start = start;
    // A part begun before the game's update of a frame (a menu press) takes that frame in, so its clocks are
    // those from before the frame's step.
    const bool frameTaken = updatedFrame_ != Time::FrameCount();
    // If frame 100 has had its update, the part starts at 101; otherwise it starts at 100.
    firstFrame_ = frameTaken ? Time::FrameCount() : Time::FrameCount() + 1;
    part.gameClock = Time::GameTimeExact() - (frameTaken ? Time::DeltaTime() : 0.0f);
    part.levelClock = Time::LevelLoadTimeExact();
    part.realClock = Time::RealtimeExact() - (frameTaken ? Time::UnscaledDeltaTime() : 0.0f);
    if (PhysicsWorld::HasCurrent()) PhysicsWorld::Current().Renew();
    part.physicsPhase = PhysicsWorld::HasCurrent() ? PhysicsWorld::Current().StepPhase() : 0.0;
    part.physicsClock = PhysicsWorld::HasCurrent() ? PhysicsWorld::Current().StepClock() : 0.0;
    part.barStart = barStart;
    replay_.parts.push_back(std::move(part));
    lastFrame_ = -1;
    pending_.clear();
}

// Returns null before the part's first frame. The pointer holds only until the next record is
// added, which may move the vector's contents.
ReplayFrame* ReplayRecorder::CurrentFrame() {
    if (!recording_ || replay_.parts.empty() || Time::FrameCount() < firstFrame_) return nullptr;
    auto& frames = replay_.parts.back().frames;
    if (lastFrame_ != Time::FrameCount()) {
        lastFrame_ = Time::FrameCount();
        frames.push_back({Time::UnscaledDeltaTime(), Time::DeltaTime(), std::move(pending_), {}});
        pending_.clear();
    }
    return &frames.back();
}

void ReplayRecorder::Update() {
    // Makes a record even when nothing was pressed, since playback needs every time step.
    CurrentFrame();
    updatedFrame_ = Time::FrameCount();
}

void ReplayRecorder::Before(ReplayEvent event) {
    if (!recording_) return;
    if (updatedFrame_ == Time::FrameCount()) {
        pending_.push_back(event);
    } else if (ReplayFrame* frame = CurrentFrame()) {
        frame->before.push_back(event);
    }
}

void ReplayRecorder::During(ReplayEvent event) {
    if (ReplayFrame* frame = CurrentFrame()) frame->during.push_back(event);
}

}  // namespace vekt
