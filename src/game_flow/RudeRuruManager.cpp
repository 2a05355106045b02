#include "game_flow/RudeRuruManager.h"

#include <limits>

#include "ads/ShowInterstitialAds.h"
#include "ads/ShowRewardBasedVideoAds.h"
#include "ambient/MusicListPlayer.h"
#include "camera/OrbitTiltLimit.h"
#include "camera/VirtualCameraManager.h"
#include "game_flow/LevelOrder.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/time/Time.h"
#include "playfield/Dropper.h"
#include "playfield/DropperContainerSet.h"
#include "records/LifetimeStatistics.h"
#include "ui/BouncingFiller.h"
#include "ui/DigitCounter.h"
#include "ui/LocalizedFormat.h"
#include "ui/MenuConfirmation.h"
#include "ui/MenuCounters.h"
#include "ui/MenuGameTypeSelection.h"
#include "ui/MenuReadyToStart.h"
#include "ui/MenuResults.h"
#include "ui/MenuSelectScene.h"
#include "ui/PlayerOptions.h"

namespace vekt {

void RudeRuruManager::Awake() { audsrc = GetComponent<AudioSource>(); }

namespace {
void Flash(const Ref<DigitCounter>& counter, Color onColor, float on, float off, float duration) {
    if (DigitCounter* c = counter.Get()) c->FlashColor(onColor, c->imgTextColorOriginal, on, off, duration);
}
}  // namespace

void RudeRuruManager::Start() {
    vcHolder = GameObject::Create("VC Holder");
    if (MenuReadyToStart* menu = menuReadyToStart.Get()) menu->ShowMenu(false);
    if (MenuResults* menu = menuResults.Get()) menu->ShowMenu(false);
    if (MenuConfirmation* menu = menuConfirmation.Get()) menu->ShowMenu(false);
    if (MenuReadyToStart* menu = menuReadyToStart.Get()) menu->ReadyToStart.AddListener(*this, [this] { StartPlaying(); });
    if (MenuGameTypeSelection* menu = menuGameTypeSelection.Get()) {
        menu->GameTypeSelected.AddListener(*this, [this] { SetSelectedGameType(); });
    }
}

void RudeRuruManager::Update() {
    if (firstRunUpdate) {
        firstRunUpdate = false;
        if (MenuGameTypeSelection* menu = menuGameTypeSelection.Get()) {
            paused = true;
            menu->ShowMenu(true);
        }
    }
    if (paused) return;
    UpdateMenuCounters();
    if (ballCount <= 0) {
        if (BouncingFiller* filler = fillerSize.Get()) filler->Reset();
    }
    // Before a level is installed there is nothing to complete.
    if (!dropperContainerSet) return;
    if (!completed) {
        levelSeconds += Time::DeltaTime();
        tally.secondsPlayed += Time::DeltaTime();
    }
    CheckCompletion();
}

void RudeRuruManager::UpdateMenuCounters() {
    MenuCounters* counters = menuCounters.Get();
    if (!counters) return;
    counters->SetAccumulatedBalls(accumulatedBalls);
    counters->SetBallsDropped(ballsDropped);
    counters->SetBallsCollected(ballsCollected);
    counters->SetBallsDetained(ballsDetained);
    counters->SetBallCount(ballCount);
    counters->SetShakeCount(shakeCount);
}

void RudeRuruManager::SetSelectedGameType() {
    if (MenuGameTypeSelection* menu = menuGameTypeSelection.Get()) {
        switch (menu->GetGameType()) {
            case MenuGameTypeSelection::GameType::SingleSelection:
                isRandomized = false;
                if (MenuSelectScene* levels = menuSelectScene.Get()) {
                    StartNewGame(levels->GetSelectedLevel());
                    return;
                }
                break;
            case MenuGameTypeSelection::GameType::Randomized: isRandomized = true; break;
            case MenuGameTypeSelection::GameType::Sequential: isRandomized = false; break;
            case MenuGameTypeSelection::GameType::Undefined: break;
        }
    }
    StartNewGame(-1);
}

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
    tally = GameTally{};
    currentLevel = level;
    ResetCounters(startingBallCount);
    RetrieveCurrentLevelDropperContainerSet();
}

void RudeRuruManager::ResetCounters(int ballsPassed) {
    startTime = WallClock::Now();
    levelSeconds = 0.0;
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
    // The bar's pace is read as each level starts, so a level plays at one pace from its first drop.
    if (BouncingFiller* filler = fillerSize.Get()) {
        filler->SetSpeed(static_cast<float>(PlayerOptions::BarSpeedPercent()) / 100.0f);
    }
    PlayOnce(startGameSound);
    if (MenuReadyToStart* ready = menuReadyToStart.Get()) {
        const std::string nameID = dropperContainerSet ? dropperContainerSet->GetNameID() : std::string();
        ready->SetBonus(ballBonus, shakeBonus);
        ready->SetSceneName(LocalizedFormat(nameID, nameID));
        ready->SetBallsCarriedOver(ballCount);
        ready->ShowMenu(true);
        paused = true;
    }
    // Without a ready screen to announce it, the bonus is credited all the same and play runs at once.
    ballCount += ballBonus;
    shakeCount += shakeBonus;
}

void RudeRuruManager::StartPlaying() {
    if (MenuReadyToStart* ready = menuReadyToStart.Get()) ready->ShowMenu(false);
    paused = false;
}

void RudeRuruManager::RudeRuru() {
    if (ballCount <= 0) {
        PlayOnce(noBallSound);
        return;
    }
    Dropper* dropper = currentDropper.Get();
    if (!dropper) return;
    // 0 would ask the dropper for a random size; a bar standing at 0 means the smallest ball instead.
    float size = 0.0f;
    if (BouncingFiller* filler = fillerSize.Get()) {
        size = filler->Value() == 0.0f ? std::numeric_limits<float>::min() : filler->Value();
    }
    dropper->DropRandomBall(size);
}

void RudeRuruManager::IncreaseBallsDropped() {
    ++ballsDropped;
    ballsDetained = ballsDropped - ballsCollected;
}

void RudeRuruManager::DecreaseBallCount() { --ballCount; }

void RudeRuruManager::IncreaseBallsCollected() {
    ++ballsCollected;
    ++accumulatedBalls;
    Flash(dcntrAccumulatedBalls, counterAccumulatedBallOnColor, 0.15f, 0.15f, 0.3f);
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
    if (MenuCounters* counters = menuCounters.Get()) counters->StartCountDown(delay);
    advancement = StartRoutine(CheckAdvanceLevel(delay));
}

Routine RudeRuruManager::CheckAdvanceLevel(float delay) {
    co_await RealSeconds{delay};
    LevelFinished.Invoke();
    tally.AddLevel(dropperContainerSet ? dropperContainerSet->GetNameID() : std::string(), ballsDropped,
                   ballsCollected, perfectCompletion, levelSeconds);
    ballBonus = 0;
    shakeBonus = 0;
    // The game ends here when nothing was collected; without templates there is no level to go on to either.
    if (ballsCollected <= 0) {
        const std::string dateTime = WallClock::NowText();
        ShowInterstitialAds* interstitial = interstitialGameEnded.Get();
        if (!interstitial) {
            ShowResults(dateTime);
            co_return;
        }
        interstitial->InterstitialAds_Completed.RemoveListener(resultsAfterInterstitial);
        resultsAfterInterstitial = interstitial->InterstitialAds_Completed.AddListener(*this, [this, dateTime] {
            if (ShowInterstitialAds* shown = interstitialGameEnded.Get()) {
                shown->InterstitialAds_Completed.RemoveListener(resultsAfterInterstitial);
            }
            resultsAfterInterstitial = 0;
            ShowResults(dateTime);
        });
        interstitial->Show();
        co_return;
    }
    if (dcsTempalteList.empty()) co_return;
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
    Flash(dcntrBalls, counterBallOnColor, 0.2f, 0.2f, 1.5f);
    ballCount += value;
    ++tally.bonusesTaken;
}

void RudeRuruManager::AddShakes(int value) {
    if (value == -1) value = bonusShakeCountRequested;
    if (value <= 0) return;
    PlayOnce(bonusSound);
    Flash(dcntrShakes, counterShakeOnColor, 0.2f, 0.2f, 1.5f);
    shakeCount += value;
    ++tally.bonusesTaken;
}

void RudeRuruManager::ConfirmAddBalls() {
    if (bonusBallCountRequested + ballsDropped > ballCountersLimit ||
        bonusBallCountRequested + ballsCollected > ballCountersLimit ||
        bonusBallCountRequested + ballsDetained > ballCountersLimit) {
        return;
    }
    Confirm("CONFIRM_TITLE_ADD_BALLS", "Add Balls", "MESSAGE_CONFIRM_ADD_BALLS",
            "Watch an advertisement and get some bonus balls?",
            [this] { ShowRewarded(rbvAddBalls, [this] { AddBalls(-1); }); });
}

void RudeRuruManager::ConfirmAddShakes() {
    if (bonusShakeCountRequested + shakeCount > shakeCounterLimit) return;
    Confirm("CONFIRM_TITLE_ADD_SHAKES", "Add Shakes", "MESSAGE_CONFIRM_ADD_SHAKES",
            "Watch an advertisement and get some bonus shakes?",
            [this] { ShowRewarded(rbvAddShakes, [this] { AddShakes(-1); }); });
}

void RudeRuruManager::Confirm(const char* titleKey, const char* title, const char* messageKey, const char* message,
                              std::function<void()> reward) {
    MenuConfirmation* dialog = menuConfirmation.Get();
    if (!dialog) return;
    dialog->SetTitleText(LocalizedFormat(titleKey, title));
    dialog->SetMessageText(LocalizedFormat(messageKey, message));
    dialog->Yes_Clicked.RemoveAllListeners();
    dialog->Yes_Clicked.AddListener(*this, std::move(reward));
    dialog->ShowMenu(true);
}

void RudeRuruManager::ShowRewarded(const Ref<ShowRewardBasedVideoAds>& placement,
                                   const std::function<void()>& grant) {
    ShowRewardBasedVideoAds* ad = placement.Get();
    if (!ad) {
        grant();
        return;
    }
    paused = true;
    ad->Show();
}

void RudeRuruManager::ShowResults(const std::string& dateTime) {
    // The lifetime figures reach the disk in the records' commit: a game is counted in both or in neither.
    PreferenceStore::Batch together(PreferenceStore::Current());
    if (LifetimeStatistics* statistics = lifetimeStatistics.Get()) statistics->Record(tally);
    if (MenuResults* results = menuResults.Get()) {
        results->ShowMenu(true);
        results->SetResult(levelPlayed, accumulatedBalls, dateTime);
        results->Refresh();
    }
}

void RudeRuruManager::SetMusic(bool tgt) {
    isMusicOn = tgt;
    MusicListPlayer* music = musicListPlayer.Get();
    if (!music) return;
    if (tgt) {
        music->ResetPlayMode();
    } else {
        music->Stop();
    }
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
    ++tally.shakesUsed;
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
    // A free tilt would take the camera under the floor or over the top, turning the picture upside down.
    if (const VirtualCameraManager* cameras = vcManager.Get(); cameras && cameras->HasFollowOffset()) {
        val = OrbitTiltLimit{camMinElevation, camMaxElevation}.Allowed(e, cameras->FollowOffset(), val);
    }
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
        .Field("dcntrAccumulatedBalls", &M::dcntrAccumulatedBalls)
        .Field("dcntrBalls", &M::dcntrBalls)
        .Field("dcntrShakes", &M::dcntrShakes)
        .Field("counterAccumulatedBallOnColor", &M::counterAccumulatedBallOnColor)
        .Field("counterBallOnColor", &M::counterBallOnColor)
        .Field("counterShakeOnColor", &M::counterShakeOnColor)
        .Field("vcManager", &M::vcManager)
        .Field("camMinElevation", &M::camMinElevation)
        .Field("camMaxElevation", &M::camMaxElevation)
        .Field("musicListPlayer", &M::musicListPlayer)
        .Field("rudeRuruSound", &M::rudeRuruSound)
        .Field("noBallSound", &M::noBallSound)
        .Field("noShakeSound", &M::noShakeSound)
        .Field("collectBallSound", &M::collectBallSound)
        .Field("shakeContainerSound", &M::shakeContainerSound)
        .Field("startGameSound", &M::startGameSound)
        .Field("noMoreMoveSound", &M::noMoreMoveSound)
        .Field("completionSound", &M::completionSound)
        .Field("bonusSound", &M::bonusSound)
        .Field("rbvAddBalls", &M::rbvAddBalls)
        .Field("rbvAddShakes", &M::rbvAddShakes)
        .Field("menuGameTypeSelection", &M::menuGameTypeSelection)
        .Field("menuSelectScene", &M::menuSelectScene)
        .Field("menuReadyToStart", &M::menuReadyToStart)
        .Field("menuCounters", &M::menuCounters)
        .Field("menuResults", &M::menuResults)
        .Field("menuConfirmation", &M::menuConfirmation)
        .Field("fillerSize", &M::fillerSize)
        .Field("lifetimeStatistics", &M::lifetimeStatistics)
        .Field("interstitialGameEnded", &M::interstitialGameEnded)
        .Field("LevelFinished", &M::LevelFinished)
        .Method("StartNewGame", &M::StartNewGame, -1)
        .Method("SetSelectedGameType", &M::SetSelectedGameType)
        .Method("StartPlaying", &M::StartPlaying)
        .Method("RudeRuru", &M::RudeRuru)
        .Method("Shake", &M::Shake)
        .Method("AddBalls", &M::AddBalls, -1)
        .Method("AddShakes", &M::AddShakes, -1)
        .Method("ConfirmAddBalls", &M::ConfirmAddBalls)
        .Method("ConfirmAddShakes", &M::ConfirmAddShakes)
        .Method("Pause", &M::Pause)
        .Method("Resume", &M::Resume)
        .Method("Restart", &M::Restart)
        .Method("SetMusic", &M::SetMusic)
        .Method("SetVibration", &M::SetVibration)
        .Method("AssignDropperContainerSet", &M::AssignDropperContainerSet)
        .Method("RotateCamAroundTarget", &M::RotateCamAroundTarget)
        .Method("TiltCamAroundTarget", &M::TiltCamAroundTarget);
}

}  // namespace vekt
