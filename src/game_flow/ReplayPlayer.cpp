/*
 * Drives the application from a recording by installing NextFrame as its frame feed. For each
 * frame NextFrame applies the menu actions, sets the clock hold and returns the recorded real time
 * step; TakeInput then hands over the input actions of that same frame, found through current_.
 * Each part first restores seed, clocks and physics phase, and between parts the scene is
 * reloaded. Playback ends through Stop, whether the recording is used up, the game is gone or a
 * mismatch was noticed.
 */
#include "game_flow/ReplayPlayer.h"

#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/time/Time.h"
#include "ui/BouncingFiller.h"

namespace vekt {

namespace {
const char* const kOptionPrefix = "Option_";

// The event's value is a count for balls and shakes, cut to a whole number, and the camera amount
// for rotate and tilt. For a drop it is the bar's value, which TakeInput checks and this function
// ignores.
void Take(RudeRuruManager& manager, const ReplayEvent& e) {
    using Kind = ReplayEvent::Kind;
    switch (e.kind) {
        case Kind::Drop: manager.RudeRuru(); break;
        case Kind::Shake: manager.Shake(); break;
        case Kind::AddBalls: manager.AddBalls(static_cast<int>(e.value)); break;
        case Kind::AddShakes: manager.AddShakes(static_cast<int>(e.value)); break;
        case Kind::Play: manager.StartPlaying(); break;
        case Kind::Pause: manager.Pause(); break;
        case Kind::Resume: manager.Resume(); break;
        case Kind::Rotate: manager.RotateCamAroundTarget(e.value); break;
        case Kind::Tilt: manager.TiltCamAroundTarget(e.value); break;
    }
}
}  // namespace

ReplayPlayer::ReplayPlayer(Replay replay, RudeRuruManager& manager) : replay_(std::move(replay)), manager_(&manager) {}

ReplayPlayer::~ReplayPlayer() { Stop(); }

void ReplayPlayer::Start() {
    // The earlier player must stop first: its Stop clears the option overlay and the frame feed,
    // which would undo the two set below if it came later.
    if (active_ && active_ != this) active_->Stop();
    active_ = this;
    playing_ = true;
    PreferenceStore::Current().SetOverlay(kOptionPrefix, replay_.options);
    Application::Current().SetFrameFeed([this] { return NextFrame(); });
}

// Does its work once per Start, so the destructor may call it again. Clearing current_ makes a
// later TakeInput do nothing.
void ReplayPlayer::Stop() {
    if (!playing_) return;
    playing_ = false;
    current_ = nullptr;
    held_.Release();
    PreferenceStore::Current().ClearOverlay();
    if (Application::HasCurrent()) Application::Current().SetFrameFeed({});
    if (active_ == this) active_ = nullptr;
}

// Only the first mismatch is logged and kept; HasDiverged stays true after the stop.
void ReplayPlayer::Diverge(const char* what) {
    if (diverged_) return;
    diverged_ = true;
    Log::Warn("vekt: the replay does not play back as it was recorded (%s); it stops here\n", what);
    Stop();
}

// Seed, clocks and physics are restored before the game starts from the checkpoint, so whatever
// the start draws or reads already has the recorded values. The physics world is renewed here
// because ReplayRecorder renews it when it begins a part.
void ReplayPlayer::BeginPart(const ReplayPart& part) {
    RudeRuruManager* manager = manager_.Get();
    if (!manager) return;
    Random::InitState(part.seed);
    Time::SetClocks(part.gameClock, part.levelClock, part.realClock);
    PhysicsWorld::Current().Renew();
    PhysicsWorld::Current().SetStepPhase(part.physicsPhase, part.physicsClock);
    if (BouncingFiller* bar = manager->fillerSize.Get()) bar->startTime = part.barStart;
    manager->StartFromCheckpoint(part.start);
}

RudeRuruManager* ReplayPlayer::FindManager() {
    for (GameObject* root : SceneManager::Current().RootObjects()) {
        if (auto* manager = root->GetComponentInChildren<RudeRuruManager>()) return manager;
    }
    return nullptr;
}

// Steps through parts and frames. With parts of 3 and 2 frames, the fourth call finds frame_ at 3
// and asks for a reload; idle frames follow until the new game is ready, then part_ becomes 1,
// frame_ 0, and the second part's first frame is returned.
float ReplayPlayer::NextFrame() {
    current_ = nullptr;
    // A missing manager is expected only while the scene reloads; at other times it ends the
    // playback.
    if (!manager_ && !sceneReloading_) {
        Stop();
        return kIdleFrameSeconds;
    }
    for (;;) {
        if (part_ >= replay_.parts.size()) {
            finished_ = true;
            Stop();
            return kIdleFrameSeconds;
        }
        const ReplayPart& part = replay_.parts[part_];
        if (!partBegun_) {
            partBegun_ = true;
            BeginPart(part);
        }
        if (frame_ < part.frames.size()) break;
        // A continued game went on in a scene started afresh, so the next part does too: the scene is loaded
        // again, with the clock held (the next part sets the clocks), and the part begins once the new scene's
        // game has had its first update, as the offer to continue waited for it.
        if (part_ + 1 < replay_.parts.size()) {
            // Restart is asked for once; later calls only look for the new game.
            if (!sceneReloading_) {
                sceneReloading_ = true;
                manager_->Restart();
            }
            held_.Take();
            RudeRuruManager* fresh = FindManager();
            // The search can still find the old game, so a different manager that has started is
            // required.
            if (!fresh || fresh == manager_.Get() || !fresh->HasStarted()) return kIdleFrameSeconds;
            manager_ = fresh;
            sceneReloading_ = false;
        }
        ++part_;
        frame_ = 0;
        partBegun_ = false;
    }
    const ReplayFrame& frame = replay_.parts[part_].frames[frame_++];
    for (const ReplayEvent& e : frame.before) Take(*manager_, e);
    // The recording's menus held the clock where this frame's game step is 0.
    if (frame.gameSeconds == 0.0f && frame.realSeconds > 0.0f) {
        held_.Take();
    } else {
        held_.Release();
    }
    current_ = &frame;
    return frame.realSeconds;
}

void ReplayPlayer::TakeInput(RudeRuruManager& manager) {
    if (!current_) return;
    // Compared exactly, so even a rounding difference counts as a mismatch.
    if (Time::DeltaTime() != current_->gameSeconds) {
        Diverge("the game clock");
        return;
    }
    const ReplayFrame* frame = current_;
    for (const ReplayEvent& e : frame->during) {
        if (e.kind == ReplayEvent::Kind::Drop) {
            const BouncingFiller* bar = manager.fillerSize.Get();
            // The bar is compared before the drop is taken, so a drop that differs from the
            // recording never reaches the game.
            if (!bar || bar->Value() != e.value) {
                Diverge("the bar's value at a drop");
                return;
            }
        }
        Take(manager, e);
        // If an action stopped the playback, the frame's remaining actions are left out.
        if (!playing_) return;
    }
}

}  // namespace vekt
