/*
 * Runs a marble-dropping game from the choice of level to the results. New and continued games
 * meet in StartFromCheckpoint, which installs a level and leaves the game paused behind the ready
 * screen until StartPlaying. Events from the level's container set then move the ball counters,
 * and Update watches them until the level is done and a timed routine either installs the next
 * level or ends the game. The recorder is told of drops, shakes, camera moves, pauses and bonuses
 * as they happen, and the recording is saved as each level begins so that a cut-off game can be
 * continued. While a ReplayPlayer is active the same path runs, but nothing is recorded or stored.
 */
#include "game_flow/RudeRuruManager.h"

#include <limits>

#include "ads/ShowInterstitialAds.h"
#include "ads/ShowRewardBasedVideoAds.h"
#include "ambient/MusicListPlayer.h"
#include "camera/OrbitTiltLimit.h"
#include "camera/VirtualCameraManager.h"
#include "game_flow/LevelOrder.h"
#include "game_flow/LevelSetHash.h"
#include "game_flow/ReplayPlayer.h"
#include "platform/core/Log.h"
#include "records/ReplayLibrary.h"
#include "records/ScoreRudeRuru.h"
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

#include <filesystem>
#include <set>

#include "platform/core/TextFormat.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"

namespace vekt {

void RudeRuruManager::Awake() { audsrc = GetComponent<AudioSource>(); }

namespace {
// The counter's original text colour serves as the off colour, so the flash alternates with its
// normal look. A counter that is not set is skipped.
void Flash(const Ref<DigitCounter>& counter, Color onColor, float on, float off, float duration) {
    if (DigitCounter* c = counter.Get()) c->FlashColor(onColor, c->imgTextColorOriginal, on, off, duration);
}
}  // namespace

// Hides the menus before the first Update, which may open the confirmation dialog again to offer a
// saved game. The pivot made here has to exist before a level is installed, because
// ConfigureVirtualCamera hangs the camera on it.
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

// The recorder is updated ahead of the pause test, so it also runs in frames where the game stands
// still. The opening choice waits for the first Update, after Start has hidden the menus and added
// the listeners that answer them.
void RudeRuruManager::Update() {
    recorder.Update();
    if (firstRunUpdate) {
        firstRunUpdate = false;
        if (OfferContinue()) {
            paused = true;
        } else if (MenuGameTypeSelection* menu = menuGameTypeSelection.Get()) {
            paused = true;
            menu->ShowMenu(true);
        }
    }
    if (paused) return;
    UpdateMenuCounters();
    // Runs in each unpaused frame without balls, the countdown after a level included, so the bar
    // stays reset until balls are there again.
    if (ballCount <= 0) {
        if (BouncingFiller* filler = fillerSize.Get()) filler->Reset();
    }
    // Before a level is installed there is nothing to complete.
    if (!dropperContainerSet) return;
    // Both clocks leave out paused frames, which returned above, and the countdown after
    // completion. Only time in which the level could still be played is counted.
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

// Turns the menu's choice into a start. Only a single selection names a level; the other types
// pass -1 and let StartNewGame choose. An undefined type keeps isRandomized as it was, and a
// single selection without a level menu falls through to -1 with the order not randomized.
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

// A selectedLevel of -1 asks LevelOrder for the first level, randomized or not. With no templates
// it stays -1 and has to pass the level check like any other number.
void RudeRuruManager::StartNewGame(int selectedLevel) {
    const int count = static_cast<int>(dcsTempalteList.size());
    const int level = selectedLevel == -1 && count > 0 ? LevelOrder::First(count, isRandomized) : selectedLevel;
    // Without a level to install the game cannot start; everything stays as it was.
    if (!IsLevel(level)) return;
    // The old recording and tally go only after the level check, so a refused start loses nothing.
    recorder.Clear();
    tally = GameTally{};
    // The three zeros are the ball bonus, the shake bonus and the running total of collected
    // balls; a first level begins with none of them.
    StartFromCheckpoint({isRandomized, level, levelPlayed, startingBallCount, 0, 0, 0});
}

// Common start of new and continued games. The order matters: the recorder's part begins and the
// counters are set before the level is installed, because that step writes the recording and the
// current ball count to the continue file.
void RudeRuruManager::StartFromCheckpoint(const LevelCheckpoint& start) {
    if (!IsLevel(start.level)) return;
    // A count-down still running from an earlier game must not move this one on.
    StopRoutine(advancement);
    isRandomized = start.randomized;
    levelPlayed = start.levelPlayed;
    accumulatedBalls = start.accumulatedBalls;
    ballBonus = start.ballBonus;
    shakeBonus = start.shakeBonus;
    currentLevel = start.level;
    // A playback must not record itself. The bar's start time goes into the part as well, or 0
    // when there is no bar.
    if (!ReplayPlayer::Active()) {
        const BouncingFiller* bar = fillerSize.Get();
        recorder.BeginPart(start, ReplayHeader(), bar ? bar->startTime : 0.0f);
    }
    ResetCounters(start.ballCount);
    RetrieveCurrentLevelDropperContainerSet();
    if (ReplayPlayer::Active()) {
        // A played-back game starts as the player's choice started it: the choosing menus close.
        if (MenuGameTypeSelection* menu = menuGameTypeSelection.Get(); menu && menu->IsShown()) menu->ShowMenu(false);
        if (MenuSelectScene* menu = menuSelectScene.Get(); menu && menu->IsShown()) menu->ShowMenu(false);
        if (MenuResults* menu = menuResults.Get(); menu && menu->IsShown()) menu->ShowMenu(false);
    }
}

// Describes the conditions a game is recorded under. Accepts later compares the version and the
// level hash; the options are carried along but not compared there.
Replay RudeRuruManager::ReplayHeader() const {
    Replay header;
    header.gameVersion = Device::Version();
    header.levelSetHash = LevelSetHash(dcsTempalteList);
    for (const auto& [key, value] : PreferenceStore::Current().ValuesWithPrefix("Option_")) {
        // A key with a space or newline, or a value with a newline, is left out of the header. A
        // value with spaces is kept: "Option_A" with "x y" goes in, while "Option_A B" does not.
        if (key.find_first_of(" \n") == std::string::npos && value.find('\n') == std::string::npos) {
            header.options[key] = value;
        }
    }
    return header;
}

// Demands the same game version and the same level set, then checks the level of each part and of
// the resume point. The first failed test gives the reason; why may be null when the caller does
// not need it.
bool RudeRuruManager::Accepts(const Replay& replay, std::string* why) const {
    const auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (replay.gameVersion != Device::Version()) return refuse("the replay was recorded by another version of the game");
    if (replay.levelSetHash != LevelSetHash(dcsTempalteList)) return refuse("the replay was recorded with other levels");
    for (const ReplayPart& part : replay.parts) {
        if (!IsLevel(part.start.level)) return refuse("the replay names a level this game does not have");
    }
    if (replay.resumeAt && !IsLevel(replay.resumeAt->level)) {
        return refuse("the saved game names a level this game does not have");
    }
    return true;
}

// The checkpoint is copied out before the recording is moved into the recorder. It is also cleared
// there, since a resume point belongs only to the saved continue file and is set anew when the
// level is installed.
void RudeRuruManager::ContinueGame(Replay soFar) {
    if (!soFar.resumeAt) return;
    const LevelCheckpoint start = *soFar.resumeAt;
    soFar.resumeAt.reset();
    recorder.Adopt(std::move(soFar));
    StartFromCheckpoint(start);
}

// Returns true only when the dialog is on screen, which tells Update to pause and not to open the
// game type menu. A playback never gets the offer.
bool RudeRuruManager::OfferContinue() {
    if (ReplayPlayer::Active()) return false;
    const std::filesystem::path file = ReplayLibrary::ContinueFile();
    if (file.empty() || !FileExists(file)) return false;
    std::string why;
    std::optional<Replay> saved = ReplayLibrary::Load(file, &why);
    if (saved && !Accepts(*saved, &why)) saved.reset();
    if (!saved || !saved->resumeAt) {
        Log::Warn("vekt: the saved game cannot be continued (%s)\n", saved ? "it has no level to go on with" : why.c_str());
        // A file that cannot be continued is deleted, so the next start does not stumble over it
        // again. Failing to delete it is ignored.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return false;
    }
    MenuConfirmation* dialog = menuConfirmation.Get();
    if (!dialog) return false;
    dialog->SetTitleText(LocalizedFormat("CONFIRM_TITLE_CONTINUE", "Continue"));
    // The saved levelPlayed was taken before the level was counted, so 2 in the file means two
    // levels came before and the message names level 3.
    dialog->SetMessageText(Format(LocalizedFormat("MESSAGE_CONFIRM_CONTINUE",
                                                  "Continue the last game from the start of level {0}?"),
                                  saved->resumeAt->levelPlayed + 1));
    // The dialog is shared with the bonus questions; a listener left from an earlier question
    // would run on this answer too.
    dialog->Yes_Clicked.RemoveAllListeners();
    dialog->No_Clicked.RemoveAllListeners();
    // Held by a shared pointer so that copying the callback copies a pointer and not the whole
    // recording.
    auto shared = std::make_shared<Replay>(std::move(*saved));
    dialog->Yes_Clicked.AddListener(*this, [this, shared] { ContinueGame(std::move(*shared)); });
    // Declining gives the saved game up for good: its file is removed, and the game type menu that
    // Update held back opens now.
    dialog->No_Clicked.AddListener(*this, [this, file] {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        if (MenuGameTypeSelection* menu = menuGameTypeSelection.Get()) menu->ShowMenu(true);
    });
    dialog->ShowMenu(true);
    return true;
}

// Prepares the counters of one level; accumulatedBalls and levelPlayed run through the game and
// are left alone. Shakes return to the starting number, so unused ones do not carry over. Bonuses
// are not added here but at the end of RetrieveCurrentLevelDropperContainerSet.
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
    // What starting this level again needs, kept before it starts: a game cut off in it goes on from here.
    if (recorder.IsRecording() && !ReplayPlayer::Active()) {
        Replay& soFar = recorder.Recording();
        // Balls and bonuses are stored apart because this method adds the bonuses again on
        // resuming. With 12 balls and a bonus of 5 the file holds 12 and 5, and the continued
        // level starts with 17. Had it held 17 and 5, it would start with 22. For the same reason
        // levelPlayed is stored before the increment below.
        soFar.resumeAt = LevelCheckpoint{isRandomized, currentLevel, levelPlayed, ballCount,
                                         ballBonus,    shakeBonus,   accumulatedBalls};
        ReplayLibrary::Save(ReplayLibrary::ContinueFile(), soFar);
        // The resume point is only for the file just written; the recording kept in memory goes on
        // without it, so a finished replay does not carry one.
        soFar.resumeAt.reset();
    }
    // Counts levels started, the current one included, so the results count the level in which the
    // game ended.
    ++levelPlayed;
    // The old set is removed only when there is a level to replace it. A copy without a
    // DropperContainerSet is destroyed again, and Update then does nothing further because no set
    // is installed.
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
    // The screen gets the carried-over balls before the bonus is added below, so it can show the
    // two apart: 8 carried over and a bonus of 4, though play begins with 12. The game stays
    // paused until StartPlaying.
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

// Answers the ready screen. Play is recorded before the pause is lifted, and PlayStarted is raised
// only once the game is running.
void RudeRuruManager::StartPlaying() {
    recorder.Before({ReplayEvent::Kind::Play, 0.0f});
    if (MenuReadyToStart* ready = menuReadyToStart.Get()) ready->ShowMenu(false);
    paused = false;
    PlayStarted.Invoke();
}

// Sets the flag that Update tests, which holds the level clock, the counters on screen and the
// completion check. A countdown already started by CheckCompletion is a routine of its own and is
// not stopped here.
void RudeRuruManager::Pause() {
    recorder.Before({ReplayEvent::Kind::Pause, 0.0f});
    paused = true;
}

void RudeRuruManager::Resume() {
    recorder.Before({ReplayEvent::Kind::Resume, 0.0f});
    paused = false;
}

// The press is recorded with the bar's value before any check, so a press without balls is kept as
// well. The ball count does not change here: it falls when the set raises ItemDropped, so a press
// that drops nothing costs nothing.
void RudeRuruManager::RudeRuru() {
    if (const BouncingFiller* bar = fillerSize.Get()) {
        recorder.During({ReplayEvent::Kind::Drop, bar->Value()});
    } else {
        recorder.During({ReplayEvent::Kind::Drop, 0.0f});
    }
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

// Detained balls are always recomputed as dropped minus collected, here and in
// IncreaseBallsCollected, and never counted by themselves. With 10 dropped and 7 collected, 3 are
// detained.
void RudeRuruManager::IncreaseBallsDropped() {
    ++ballsDropped;
    ballsDetained = ballsDropped - ballsCollected;
}

void RudeRuruManager::DecreaseBallCount() { --ballCount; }

// Feeds two counts: ballsCollected belongs to this level and becomes the next level's supply,
// while accumulatedBalls is the total for the whole game.
void RudeRuruManager::IncreaseBallsCollected() {
    ++ballsCollected;
    ++accumulatedBalls;
    Flash(dcntrAccumulatedBalls, counterAccumulatedBallOnColor, 0.15f, 0.15f, 0.3f);
    ballsDetained = ballsDropped - ballsCollected;
}

// A level is done when no balls are left to drop and either none is detained or no shake remains
// to free them. With 0 balls, 3 detained and 2 shakes play goes on; once the shakes reach 0 it
// ends as a normal completion. With none detained it is perfect, whatever shakes are left.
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
    // Set once per level and cleared by ResetCounters. Without it each frame would play the sound
    // again and start another countdown.
    completed = true;
    if (MenuCounters* counters = menuCounters.Get()) counters->StartCountDown(delay);
    // The routine is kept so that StartFromCheckpoint can stop it when another game starts during
    // the countdown.
    advancement = StartRoutine(CheckAdvanceLevel(delay));
}

// Waits out the countdown, then settles the level. The counts are read after the wait, so a ball
// collected during it still adds to the tally and to the next level's supply, and can keep a game
// from ending.
Routine RudeRuruManager::CheckAdvanceLevel(float delay) {
    co_await RealSeconds{delay};
    LevelFinished.Invoke();
    tally.AddLevel(dropperContainerSet ? dropperContainerSet->GetNameID() : std::string(), ballsDropped,
                   ballsCollected, perfectCompletion, levelSeconds);
    // The bonuses were credited when this level started. They are cleared so that only a perfect
    // completion below can give the next level new ones.
    ballBonus = 0;
    shakeBonus = 0;
    // The game ends here when nothing was collected; without templates there is no level to go on to either.
    if (ballsCollected <= 0) {
        const std::string dateTime = WallClock::NowText();
        ShowInterstitialAds* interstitial = interstitialGameEnded.Get();
        // A game watched again goes straight to its results.
        if (!interstitial || ReplayPlayer::Active()) {
            ShowResults(dateTime);
            co_return;
        }
        // Drops a listener left from an earlier game end, so that one finished advertisement does
        // not show the results twice.
        interstitial->InterstitialAds_Completed.RemoveListener(resultsAfterInterstitial);
        // The date is captured by value, so the results carry the moment the game ended and not
        // the moment the advertisement closed. The listener removes itself when it runs.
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
        // Compared with the starting number because the next level begins with that, not with the
        // shakes left over. The bonus is given whole or not at all: starting with 3 and a bonus of
        // 2, a limit of 5 allows it and a limit of 4 gives none.
        if (startingShakeCount + bonusShakeCountPerfectCompletion <= shakeCounterLimit) {
            shakeBonus = bonusShakeCountPerfectCompletion;
        }
    }
    currentLevel = LevelOrder::Next(currentLevel, static_cast<int>(dcsTempalteList.size()), isRandomized);
    // The balls collected here are all the next level starts with, bonus aside: 14 collected means
    // 14 to drop. The number is passed by value, so resetting ballsCollected inside does not
    // disturb it.
    ResetCounters(ballsCollected);
    RetrieveCurrentLevelDropperContainerSet();
}

// A value of -1 stands for the configured bonus; 0 and other negative values are ignored and not
// recorded. The recording gets the resolved number, so -1 with a configured bonus of 5 is stored
// as 5. The tally counts the bonus as one, however many balls it brought.
void RudeRuruManager::AddBalls(int value) {
    if (value == -1) value = bonusBallCountRequested;
    if (value <= 0) return;
    recorder.Before({ReplayEvent::Kind::AddBalls, static_cast<float>(value)});
    PlayOnce(bonusSound);
    Flash(dcntrBalls, counterBallOnColor, 0.2f, 0.2f, 1.5f);
    ballCount += value;
    ++tally.bonusesTaken;
}

// Works as AddBalls does, with its own configured amount. The shake limit is not tested here but
// in ConfirmAddShakes, before the question is asked.
void RudeRuruManager::AddShakes(int value) {
    if (value == -1) value = bonusShakeCountRequested;
    if (value <= 0) return;
    recorder.Before({ReplayEvent::Kind::AddShakes, static_cast<float>(value)});
    PlayOnce(bonusSound);
    Flash(dcntrShakes, counterShakeOnColor, 0.2f, 0.2f, 1.5f);
    shakeCount += value;
    ++tally.bonusesTaken;
}

// Asks only if the bonus fits under the limit on top of the dropped, the collected and the
// detained count, each taken by itself. With a bonus of 5 and a limit of 99, 94 dropped balls
// still allow it and 95 do not. A refusal is silent.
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

// Replaces the Yes listeners, so the answer runs only the reward of the latest question. Without a
// dialog nothing is asked and no reward is given.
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

// Without a placement the bonus is granted at once. With one, the game is paused and the
// advertisement shown; grant is not called on that path.
void RudeRuruManager::ShowRewarded(const Ref<ShowRewardBasedVideoAds>& placement,
                                   const std::function<void()>& grant) {
    ShowRewardBasedVideoAds* ad = placement.Get();
    if (!ad) {
        grant();
        return;
    }
    Pause();
    ad->Show();
}

void RudeRuruManager::ShowResults(const std::string& dateTime) {
    // A game played back shows the recorded result; it is on the boards already.
    if (ReplayPlayer* player = ReplayPlayer::Active()) {
        const Replay& replay = player->Recording();
        // A playback has to reach the same levels and balls as the recorded game; any difference
        // is reported to the player. The results shown are the recorded ones either way.
        if (replay.levelsPlayed != levelPlayed || replay.ballsCollected != accumulatedBalls) {
            player->Diverge("the game's result");
        }
        if (MenuResults* results = menuResults.Get()) {
            results->ShowMenu(true);
            results->ShowWatchedResult(replay.levelsPlayed, replay.ballsCollected, replay.dateTime);
        }
        return;
    }
    recorder.Stop();
    // The lifetime figures reach the disk in the records' commit: a game is counted in both or in neither.
    PreferenceStore::Batch together(PreferenceStore::Current());
    // The batch lives until the method returns, so this call and SetResult below both fall inside
    // it.
    if (LifetimeStatistics* statistics = lifetimeStatistics.Get()) statistics->Record(tally);
    MenuResults* results = menuResults.Get();
    if (results) {
        results->ShowMenu(true);
        results->SetResult(levelPlayed, accumulatedBalls, dateTime);
    }
    // Once the boards hold the game, and before the rows show which replays are kept.
    KeepReplay(dateTime);
    if (results) results->Refresh();
}

// Closes the recording of a finished game. The continue file goes first, even if nothing was
// recorded, because a game that has ended must not be offered again.
void RudeRuruManager::KeepReplay(const std::string& dateTime) {
    std::error_code ignored;
    std::filesystem::remove(ReplayLibrary::ContinueFile(), ignored);
    Replay& replay = recorder.Recording();
    if (replay.parts.empty()) return;
    // These totals are what ShowResults compares with its own counters when the replay is watched.
    replay.levelsPlayed = levelPlayed;
    replay.ballsCollected = accumulatedBalls;
    replay.dateTime = dateTime;
    // Collects the dates on both boards; a game that stands on both counts once. The date links a
    // board entry to its replay file.
    std::set<std::string> onBoards;
    if (const MenuResults* results = menuResults.Get()) {
        for (const ScoreRudeRuru* board :
             {results->scoreRudeRuruByBallsCollected.Get(), results->scoreRudeRuruByLevelsPlayed.Get()}) {
            if (!board) continue;
            for (const auto& [level, records] : board->board) {
                for (const auto& record : records) onBoards.insert(record.dateTime);
            }
        }
    }
    // A replay is written only if its game made a board. The set handed to KeepOnly then names the
    // games still listed, so one pushed off both boards is no longer in it.
    if (onBoards.contains(dateTime)) ReplayLibrary::Save(ReplayLibrary::FileFor(dateTime), replay);
    ReplayLibrary::KeepOnly(onBoards);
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

// Recorded before the checks, like a drop, so that refused presses are kept too. A shake is spent
// only when the container accepts it; otherwise the count, the sound and the tally stay untouched.
void RudeRuruManager::Shake() {
    recorder.During({ReplayEvent::Kind::Shake, 0.0f});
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

// Loads the active scene afresh without recording a result. The continue file is not removed here,
// so the new scene can offer the game again from the start of its last level.
void RudeRuruManager::Restart() { SceneManager::LoadScene(SceneManager::Current().ActiveSceneName()); }

// The reference is cleared at once, so a failed Instantiate afterwards leaves no set rather than
// one about to be destroyed.
void RudeRuruManager::ClearCurrentDropperContainerSet() {
    if (DropperContainerSet* set = dropperContainerSet.Get()) Destroy(&set->gameObject());
    dropperContainerSet.Reset();
}

// Connects the set's events to the counters and sounds. Call it once per set: each call adds its
// listeners again, and a second one would count every ball twice. The sound listeners are added
// only if source and clip exist at this moment.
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

// Takes over a set that already exists instead of instantiating a template. The previous set is
// not destroyed and the camera is not moved to the new one; null is ignored.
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
        // With the camera parented to the pivot at the look target, turning the pivot swings the
        // camera around the level; the rotate and tilt methods rely on this.
        cameras->AssignParent(pivot);
    }
    cameras->SetLookTarget(target);
    cameras->SetPosition(set->GetInitialCameraPosition());
    cameras->SetFOV(set->GetInitialFOV());
}

// Adds val to the pivot's yaw and leaves pitch and roll alone. The turn is recorded even if there
// is no pivot to move.
void RudeRuruManager::RotateCamAroundTarget(float val) {
    recorder.During({ReplayEvent::Kind::Rotate, val});
    GameObject* pivot = vcHolder.Get();
    if (!pivot) return;
    const Vector3 e = pivot->transform().localEulerAngles();
    pivot->transform().SetLocalEulerAngles({e.x, e.y + val, e.z});
}

// The recording gets the tilt as asked for, before the limit trims it, so a playback passes
// through the same limit again. Without a camera manager that has a follow offset the tilt is
// applied unlimited.
void RudeRuruManager::TiltCamAroundTarget(float val) {
    recorder.During({ReplayEvent::Kind::Tilt, val});
    GameObject* pivot = vcHolder.Get();
    if (!pivot) return;
    const Vector3 e = pivot->transform().localEulerAngles();
    // A free tilt would take the camera under the floor or over the top, turning the picture upside down.
    if (const VirtualCameraManager* cameras = vcManager.Get(); cameras && cameras->HasFollowOffset()) {
        val = OrbitTiltLimit{camMinElevation, camMaxElevation}.Allowed(e, cameras->FollowOffset(), val);
    }
    pivot->transform().SetLocalEulerAngles({e.x + val, e.y, e.z});
}

// Does nothing without a source or a clip, so any of the sounds may be left unset.
void RudeRuruManager::PlayOnce(const std::shared_ptr<const AudioClip>& clip) {
    if (AudioSource* source = audsrc.Get(); source && clip) source->PlayOneShot(clip);
}

// Members are registered under string names, so renaming one in C++ does not change the name it is
// known by here. The -1 given with StartNewGame, AddBalls and AddShakes is the value those methods
// take as the request to choose the level or amount themselves.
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
        .Field("PlayStarted", &M::PlayStarted)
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
