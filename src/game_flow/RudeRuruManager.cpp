#include "game_flow/RudeRuruManager.h"

#include "camera/VirtualCameraManager.h"
#include "game_flow/LevelOrder.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "playfield/Dropper.h"
#include "playfield/DropperContainerSet.h"

namespace vekt {

void RudeRuruManager::Awake() { audsrc = GetComponent<AudioSource>(); }

void RudeRuruManager::Start() { vcHolder = GameObject::Create("VC Holder"); }

void RudeRuruManager::Update() {
    // Before a level is installed there is nothing to complete.
    if (paused || !dropperContainerSet) return;
    CheckCompletion();
}

void RudeRuruManager::SetSelectedGameType() { StartNewGame(-1); }

void RudeRuruManager::StartNewGame(int selectedLevel) {
    const int count = static_cast<int>(dcsTempalteList.size());
    const int level = selectedLevel == -1 && count > 0 ? LevelOrder::First(count, isRandomized) : selectedLevel;
    // Without a level to install the game cannot start; everything stays as it was.
    if (!IsLevel(level)) return;
    // A count-down still running from an earlier game must not move this one on.
    StopRoutine(advancement);
    accumulatedBalls = 0;
    ballBonus = 0;
    shakeBonus = 0;
    currentLevel = level;
    ResetCounters(startingBallCount);
    RetrieveCurrentLevelDropperContainerSet();
}

void RudeRuruManager::ResetCounters(int ballsPassed) {
    startTime = WallClock::Now();
    ballsDropped = 0;
    ballsCollected = 0;
    ballsDetained = 0;
    ballCount = ballsPassed;
    shakeCount = startingShakeCount;
    completed = false;
}

void RudeRuruManager::RetrieveCurrentLevelDropperContainerSet() {
    ++levelPlayed;
    if (IsLevel(currentLevel)) {
        ClearCurrentDropperContainerSet();
        if (GameObject* copy = Instantiate(dcsTempalteList[static_cast<std::size_t>(currentLevel)])) {
            dropperContainerSet = copy->GetComponent<DropperContainerSet>();
            if (!dropperContainerSet) Destroy(copy);
        }
    }
    if (dropperContainerSet) {
        ConfigureDropperContainerSet();
        ConfigureVirtualCamera();
    }
    PlayOnce(startGameSound);
    // With no ready screen to announce it, the bonus is credited at once and play runs straight away.
    ballCount += ballBonus;
    shakeCount += shakeBonus;
}

void RudeRuruManager::StartPlaying() { paused = false; }

void RudeRuruManager::RudeRuru() {
    if (ballCount <= 0) {
        PlayOnce(noBallSound);
        return;
    }
    // Size 0 lets the dropper choose a random size within the kind's range.
    if (Dropper* dropper = currentDropper.Get()) dropper->DropRandomBall(0.0f);
}

void RudeRuruManager::IncreaseBallsDropped() {
    ++ballsDropped;
    ballsDetained = ballsDropped - ballsCollected;
}

void RudeRuruManager::DecreaseBallCount() { --ballCount; }

void RudeRuruManager::IncreaseBallsCollected() {
    ++ballsCollected;
    ++accumulatedBalls;
    ballsDetained = ballsDropped - ballsCollected;
}

void RudeRuruManager::CheckCompletion() {
    if (completed) return;
    perfectCompletion = false;
    if (ballCount > 0) return;
    if (ballsDetained > 0 && shakeCount > 0) return;
    float delay = delayBeforeNormalAdvancement;
    if (ballsDetained <= 0) {
        PlayOnce(completionSound);
        perfectCompletion = true;
        delay = delayBeforePerfectCompletionAdvancement;
    } else {
        PlayOnce(noMoreMoveSound);
    }
    completed = true;
    advancement = StartRoutine(CheckAdvanceLevel(delay));
}

Routine RudeRuruManager::CheckAdvanceLevel(float delay) {
    co_await RealSeconds{delay};
    LevelFinished.Invoke();
    ballBonus = 0;
    shakeBonus = 0;
    // The game ends here when nothing was collected; without templates there is no level to go on to either.
    if (ballsCollected <= 0 || dcsTempalteList.empty()) co_return;
    if (perfectCompletion) {
        if (ballCount + bonusBallCountPerfectCompletion <= ballCountersLimit) {
            ballBonus = bonusBallCountPerfectCompletion;
        }
        if (startingShakeCount + bonusShakeCountPerfectCompletion <= shakeCounterLimit) {
            shakeBonus = bonusShakeCountPerfectCompletion;
        }
    }
    currentLevel = LevelOrder::Next(currentLevel, static_cast<int>(dcsTempalteList.size()), isRandomized);
    ResetCounters(ballsCollected);
    RetrieveCurrentLevelDropperContainerSet();
}

void RudeRuruManager::AddBalls(int value) {
    if (value == -1) value = bonusBallCountRequested;
    if (value <= 0) return;
    PlayOnce(bonusSound);
    ballCount += value;
}

void RudeRuruManager::AddShakes(int value) {
    if (value == -1) value = bonusShakeCountRequested;
    if (value <= 0) return;
    PlayOnce(bonusSound);
    shakeCount += value;
}

void RudeRuruManager::Shake() {
    if (shakeCount <= 0) {
        PlayOnce(noShakeSound);
        return;
    }
    DropperContainerSet* set = dropperContainerSet.Get();
    if (!set || !set->ShakeContainer()) return;
    PlayOnce(shakeContainerSound);
    if (isVibrationOn) Device::Vibrate();
    --shakeCount;
}

void RudeRuruManager::Restart() { SceneManager::LoadScene(SceneManager::Current().ActiveSceneName()); }

void RudeRuruManager::ClearCurrentDropperContainerSet() {
    if (DropperContainerSet* set = dropperContainerSet.Get()) Destroy(&set->gameObject());
    dropperContainerSet.Reset();
}

void RudeRuruManager::ConfigureDropperContainerSet() {
    DropperContainerSet* set = dropperContainerSet.Get();
    if (!set) return;
    currentDropper = set->dropper;
    set->ItemCollected.AddListener(*this, [this] { IncreaseBallsCollected(); });
    if (audsrc && collectBallSound) set->ItemCollected.AddListener(*this, [this] { PlayOnce(collectBallSound); });
    set->ItemDropped.AddListener(*this, [this] { IncreaseBallsDropped(); });
    set->ItemDropped.AddListener(*this, [this] { DecreaseBallCount(); });
    if (audsrc && rudeRuruSound) set->ItemDropped.AddListener(*this, [this] { PlayOnce(rudeRuruSound); });
}

void RudeRuruManager::AssignDropperContainerSet(DropperContainerSet* dcs) {
    if (!dcs) return;
    dropperContainerSet = dcs;
    ConfigureDropperContainerSet();
}

void RudeRuruManager::ConfigureVirtualCamera() {
    VirtualCameraManager* cameras = vcManager.Get();
    DropperContainerSet* set = dropperContainerSet.Get();
    if (!cameras || !set) return;
    GameObject* target = set->GetLookTarget().Get();
    if (GameObject* pivot = vcHolder.Get()) {
        // The pivot keeps the rotation the previous level left.
        if (target) pivot->transform().SetPosition(target->transform().position());
        cameras->AssignParent(pivot);
    }
    cameras->SetLookTarget(target);
    cameras->SetPosition(set->GetInitialCameraPosition());
    cameras->SetFOV(set->GetInitialFOV());
}

void RudeRuruManager::RotateCamAroundTarget(float val) {
    GameObject* pivot = vcHolder.Get();
    if (!pivot) return;
    const Vector3 e = pivot->transform().localEulerAngles();
    pivot->transform().SetLocalEulerAngles({e.x, e.y + val, e.z});
}

void RudeRuruManager::TiltCamAroundTarget(float val) {
    GameObject* pivot = vcHolder.Get();
    if (!pivot) return;
    const Vector3 e = pivot->transform().localEulerAngles();
    pivot->transform().SetLocalEulerAngles({e.x + val, e.y, e.z});
}

void RudeRuruManager::PlayOnce(const std::shared_ptr<const AudioClip>& clip) {
    if (AudioSource* source = audsrc.Get(); source && clip) source->PlayOneShot(clip);
}

VEKT_COMPONENT(RudeRuruManager) {
    using M = RudeRuruManager;
    t.Field("dcsTempalteList", &M::dcsTempalteList)
        .Field("isRandomized", &M::isRandomized)
        .Field("startingBallCount", &M::startingBallCount)
        .Field("startingShakeCount", &M::startingShakeCount)
        .Field("delayBeforeNormalAdvancement", &M::delayBeforeNormalAdvancement)
        .Field("delayBeforePerfectCompletionAdvancement", &M::delayBeforePerfectCompletionAdvancement)
        .Field("bonusBallCountPerfectCompletion", &M::bonusBallCountPerfectCompletion)
        .Field("bonusShakeCountPerfectCompletion", &M::bonusShakeCountPerfectCompletion)
        .Field("bonusBallCountRequested", &M::bonusBallCountRequested)
        .Field("bonusShakeCountRequested", &M::bonusShakeCountRequested)
        .Field("counterAccumulatedBallOnColor", &M::counterAccumulatedBallOnColor)
        .Field("counterBallOnColor", &M::counterBallOnColor)
        .Field("counterShakeOnColor", &M::counterShakeOnColor)
        .Field("vcManager", &M::vcManager)
        .Field("rudeRuruSound", &M::rudeRuruSound)
        .Field("noBallSound", &M::noBallSound)
        .Field("noShakeSound", &M::noShakeSound)
        .Field("collectBallSound", &M::collectBallSound)
        .Field("shakeContainerSound", &M::shakeContainerSound)
        .Field("startGameSound", &M::startGameSound)
        .Field("noMoreMoveSound", &M::noMoreMoveSound)
        .Field("completionSound", &M::completionSound)
        .Field("bonusSound", &M::bonusSound)
        .Field("LevelFinished", &M::LevelFinished)
        .Method("StartNewGame", &M::StartNewGame, -1)
        .Method("SetSelectedGameType", &M::SetSelectedGameType)
        .Method("StartPlaying", &M::StartPlaying)
        .Method("RudeRuru", &M::RudeRuru)
        .Method("Shake", &M::Shake)
        .Method("AddBalls", &M::AddBalls, -1)
        .Method("AddShakes", &M::AddShakes, -1)
        .Method("Pause", &M::Pause)
        .Method("Resume", &M::Resume)
        .Method("Restart", &M::Restart)
        .Method("SetMusic", &M::SetMusic)
        .Method("SetVibration", &M::SetVibration)
        .Method("RotateCamAroundTarget", &M::RotateCamAroundTarget)
        .Method("TiltCamAroundTarget", &M::TiltCamAroundTarget);
}

}  // namespace vekt
