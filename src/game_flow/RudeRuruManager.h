#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game_flow/ReplayRecorder.h"
#include "platform/core/Color.h"
#include "platform/core/WallClock.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "records/GameTally.h"

namespace vekt {

class AudioClip;
class AudioSource;
class BouncingFiller;
class DigitCounter;
class Dropper;
class DropperContainerSet;
class GameObject;
class LifetimeStatistics;
class MenuConfirmation;
class MenuCounters;
class MenuGameTypeSelection;
class MenuReadyToStart;
class MenuResults;
class MenuSelectScene;
class MusicListPlayer;
class ShowInterstitialAds;
class ShowRewardBasedVideoAds;
class VirtualCameraManager;

/// Runs a game from the choice of game type to its end: owns the ball and shake stocks, counts what the installed
/// level set reports, decides completion, waits, then moves to the next level with the collected balls or ends
/// the game when none was collected.
class RudeRuruManager : public Component {
public:
    /// Largest value the ball counters may be asked to reach.
    static constexpr int ballCountersLimit = 999;
    /// Largest value the shake counter may be asked to reach.
    static constexpr int shakeCounterLimit = 9999;

    std::vector<Prefab> dcsTempalteList;              ///< Level set templates in level order.
    bool isRandomized = false;                        ///< Next level drawn at random instead of in sequence.
    int startingBallCount = 100;                      ///< Ball stock at the start of a game.
    int startingShakeCount = 20;                      ///< Shake stock at the start of every level.
    float delayBeforeNormalAdvancement = 10.0f;       ///< Real seconds after a normal completion.
    float delayBeforePerfectCompletionAdvancement = 3.0f;  ///< Real seconds after a perfect completion.
    int bonusBallCountPerfectCompletion = 10;
    int bonusShakeCountPerfectCompletion = 10;
    int bonusBallCountRequested = 10;
    int bonusShakeCountRequested = 10;
    Ref<DigitCounter> dcntrAccumulatedBalls;
    Ref<DigitCounter> dcntrBalls;
    Ref<DigitCounter> dcntrShakes;
    Color counterAccumulatedBallOnColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color counterBallOnColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    Color counterShakeOnColor{0.0f, 1.0f, 1.0f, 1.0f};
    Ref<VirtualCameraManager> vcManager;
    float camMinElevation = 8.0f;   ///< Lowest the camera is tilted to, degrees above its target's horizon.
    float camMaxElevation = 85.0f;  ///< Highest, degrees; nearly straight above.
    Ref<MusicListPlayer> musicListPlayer;
    std::shared_ptr<const AudioClip> rudeRuruSound;
    std::shared_ptr<const AudioClip> noBallSound;
    std::shared_ptr<const AudioClip> noShakeSound;
    std::shared_ptr<const AudioClip> collectBallSound;
    std::shared_ptr<const AudioClip> shakeContainerSound;
    std::shared_ptr<const AudioClip> startGameSound;
    std::shared_ptr<const AudioClip> noMoreMoveSound;
    std::shared_ptr<const AudioClip> completionSound;
    std::shared_ptr<const AudioClip> bonusSound;
    /// The rewarded advertisement a confirmed bonus request shows; without it the bonus comes at once. The scene
    /// binds its reward to AddBalls (or AddShakes) and Resume, and its close to Resume.
    Ref<ShowRewardBasedVideoAds> rbvAddBalls;
    Ref<ShowRewardBasedVideoAds> rbvAddShakes;
    Ref<MenuGameTypeSelection> menuGameTypeSelection;
    Ref<MenuSelectScene> menuSelectScene;
    Ref<MenuReadyToStart> menuReadyToStart;
    Ref<MenuCounters> menuCounters;
    Ref<MenuResults> menuResults;
    Ref<MenuConfirmation> menuConfirmation;
    Ref<BouncingFiller> fillerSize;  ///< The bar whose value sizes the next ball.
    Ref<LifetimeStatistics> lifetimeStatistics;  ///< Takes the game's tally as it ends, with the records.
    /// Shown when a game ends; the results menu opens once it completes (at once without it).
    Ref<ShowInterstitialAds> interstitialGameEnded;
    /// Raised when the wait after a completion is over, before the game moves on or ends; the counters still
    /// hold the finished level.
    Signal<> LevelFinished;
    /// Raised when play starts after the ready screen.
    Signal<> PlayStarted;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Begins a game at selectedLevel, or at the game type's first level when -1. A level outside the template
    /// list starts nothing.
    void StartNewGame(int selectedLevel = -1);
    /// Starts a new game with the level order of the chosen game type.
    void SetSelectedGameType();
    /// Lets play run after the ready screen.
    void StartPlaying();
    /// Drops one ball if the stock allows.
    void RudeRuru();
    /// Shakes the container if the stock allows; a shake the container refuses costs nothing.
    void Shake();
    /// Adds balls to the stock; -1 means bonusBallCountRequested, a value <= 0 does nothing.
    void AddBalls(int value = -1);
    /// Adds shakes to the stock; -1 means bonusShakeCountRequested, a value <= 0 does nothing.
    void AddShakes(int value = -1);
    /// Asks in the dialog whether to grant the requested bonus balls; refused past the counters' limit.
    void ConfirmAddBalls();
    /// The same for bonus shakes.
    void ConfirmAddShakes();
    void IncreaseBallsDropped();
    void DecreaseBallCount();
    void IncreaseBallsCollected();
    void Pause();
    void Resume();
    /// Sets the game to the checkpoint and installs its level, as a new game and a continued one begin.
    void StartFromCheckpoint(const LevelCheckpoint& start);
    /// Whether this build can play the replay back; if not, one line in *why.
    bool Accepts(const Replay& replay, std::string* why) const;
    /// Goes on with the saved game from the start of its level; its replay so far goes on too.
    void ContinueGame(Replay soFar);
    /// The game being recorded, or the last one recorded.
    ReplayRecorder& Recorder() { return recorder; }
    /// Reloads the current scene, which creates every component anew.
    void Restart();
    bool IsMusicOn() const { return isMusicOn; }
    void SetMusic(bool tgt);
    bool IsVibrationOn() const { return isVibrationOn; }
    void SetVibration(bool tgt) { isVibrationOn = tgt; }

    /// Removes the installed level set with the balls still in it.
    void ClearCurrentDropperContainerSet();
    /// Connects the installed level set's signals to the counters and takes its dropper.
    void ConfigureDropperContainerSet();
    /// Makes dcs the installed set and connects it; neither removes the previous set nor places the camera.
    void AssignDropperContainerSet(DropperContainerSet* dcs);
    /// Places the follow camera for the installed level set.
    void ConfigureVirtualCamera();
    /// Turns the camera pivot about its vertical axis by val degrees.
    void RotateCamAroundTarget(float val);
    /// Tilts the camera pivot about its sideways axis by val degrees, as far as the camera stays between
    /// camMinElevation and camMaxElevation and the right way up.
    void TiltCamAroundTarget(float val);

    int BallCount() const { return ballCount; }
    int ShakeCount() const { return shakeCount; }
    int AccumulatedBalls() const { return accumulatedBalls; }
    int LevelPlayed() const { return levelPlayed; }
    int BallBonus() const { return ballBonus; }
    int ShakeBonus() const { return shakeBonus; }
    int BallsDropped() const { return ballsDropped; }
    int BallsCollected() const { return ballsCollected; }
    int BallsDetained() const { return ballsDetained; }
    int CurrentLevel() const { return currentLevel; }
    bool IsCompleted() const { return completed; }
    bool IsPerfectCompletion() const { return perfectCompletion; }
    bool IsPaused() const { return paused; }
    /// The first update has run (and shown the game type menu or the offer to continue).
    bool HasStarted() const { return !firstRunUpdate; }
    WallClock::TimePoint StartTime() const { return startTime; }
    Ref<Dropper> CurrentDropper() const { return currentDropper; }
    Ref<DropperContainerSet> CurrentDropperContainerSet() const { return dropperContainerSet; }
    Ref<GameObject> VCHolder() const { return vcHolder; }
    /// The game so far, for the lifetime figures.
    const GameTally& Tally() const { return tally; }

private:
    bool IsLevel(int index) const { return index >= 0 && index < static_cast<int>(dcsTempalteList.size()); }
    void ResetCounters(int ballsPassed);
    void RetrieveCurrentLevelDropperContainerSet();
    void CheckCompletion();
    void UpdateMenuCounters();
    Routine CheckAdvanceLevel(float delay);
    void Confirm(const char* titleKey, const char* title, const char* messageKey, const char* message,
                 std::function<void()> reward);
    void PlayOnce(const std::shared_ptr<const AudioClip>& clip);
    /// Pauses play and shows the rewarded advertisement, or grants the bonus when there is none.
    void ShowRewarded(const Ref<ShowRewardBasedVideoAds>& placement, const std::function<void()>& grant);
    void ShowResults(const std::string& dateTime);
    /// The first start of the scene offers the saved game, if there is one; false when there is none.
    bool OfferContinue();
    /// What a new recording starts with: versions and the options in force.
    Replay ReplayHeader() const;
    /// Keeps the finished game's replay when the game made a board, and drops those of games no longer on one.
    void KeepReplay(const std::string& dateTime);

    WallClock::TimePoint startTime{};
    int accumulatedBalls = 0;
    int levelPlayed = 0;
    int ballCount = 0;
    int shakeCount = 0;
    int ballBonus = 0;
    int shakeBonus = 0;
    int ballsDropped = 0;
    int ballsCollected = 0;
    int ballsDetained = 0;
    int currentLevel = 0;
    bool completed = false;
    bool perfectCompletion = false;
    bool paused = false;
    bool firstRunUpdate = true;
    Ref<AudioSource> audsrc;
    bool isMusicOn = false;
    bool isVibrationOn = true;
    Ref<Dropper> currentDropper;
    Ref<DropperContainerSet> dropperContainerSet;
    Ref<GameObject> vcHolder;
    RoutineHandle advancement;  ///< The wait after the latest completion.
    GameTally tally;
    double levelSeconds = 0.0;  ///< Game clock in play since the level started.
    Signal<>::ListenerId resultsAfterInterstitial = 0;  ///< On interstitialGameEnded while it shows.
    ReplayRecorder recorder;
};

}  // namespace vekt
