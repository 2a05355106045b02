#include "AutoPlayer.h"

#include <chrono>
#include <string>

#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/core/WallClock.h"
#include "platform/input/VirtualButtons.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/time/Time.h"
#include "playfield/Dropper.h"
#include "playfield/DropperContainerSet.h"

namespace vekt {

namespace {
const char* const kScene = "Brannock";
const char* const kLanguageKey = "Screen_Language";
}  // namespace

AutoPlayer::AutoPlayer(AutoplayOptions options, std::ostream& out, std::ostream& err)
    : options_(options), out_(out), err_(err) {
    // A store of its own, so autoplay neither reads nor changes the player's records and settings.
    preferenceFile_ = std::filesystem::temp_directory_path() /
                      ("vekt-autoplay-" +
                       std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".sqlite3");
    ApplicationOptions app;
    app.headless = true;
    app.seed = options_.seed;
    app.firstScene = kScene;
    app.preferenceFile = preferenceFile_;
    app_ = std::make_unique<Application>(app);
    PreferenceStore::Current().SetInt(kLanguageKey, options_.language);
}

AutoPlayer::~AutoPlayer() {
    app_.reset();
    std::error_code ignored;
    std::filesystem::remove(preferenceFile_, ignored);
    std::filesystem::remove(preferenceFile_.string() + "-journal", ignored);
}

int AutoPlayer::Run() {
    const auto errors = app_->LoadFirstScene();
    if (!errors.empty()) {
        for (const auto& e : errors) err_ << "vekt-autoplay: " << e.ToString() << "\n";
        return 1;
    }
    for (int game = 1; game <= options_.games; ++game) {
        if (const int code = PlayGame(game); code != 0) return code;
    }
    return 0;
}

RudeRuruManager* AutoPlayer::FindManager() const {
    for (GameObject* root : app_->Scenes().RootObjects()) {
        if (auto* manager = root->GetComponentInChildren<RudeRuruManager>()) return manager;
    }
    return nullptr;
}

// As the game type menu would: the type sets the level order, then the game starts.
void AutoPlayer::StartGame(RudeRuruManager& manager) const {
    switch (options_.gameType) {
        case AutoplayOptions::GameType::Sequential:
            manager.isRandomized = false;
            manager.SetSelectedGameType();
            break;
        case AutoplayOptions::GameType::Randomized:
            manager.isRandomized = true;
            manager.SetSelectedGameType();
            break;
        case AutoplayOptions::GameType::Single:
            manager.isRandomized = false;
            manager.StartNewGame(options_.level);
            break;
    }
}

int AutoPlayer::PlayGame(int game) {
    // The manager takes its pivot and listeners before its first frame; a game starts after that.
    app_->Frame();
    RudeRuruManager* manager = FindManager();
    if (!manager) {
        err_ << "vekt-autoplay: the scene \"" << kScene << "\" has no RudeRuruManager\n";
        return 1;
    }
    Ref<RudeRuruManager> managerRef(manager);
    manager->LevelFinished.AddListener(*manager, [this, manager, game] { OnLevelFinished(*manager, game); });
    levelsFinished_ = 0;
    gameOver_.reset();
    StartGame(*manager);
    if (!manager->CurrentDropperContainerSet()) {
        err_ << "vekt-autoplay: game " << game << " did not start a level\n";
        return 1;
    }
    BeginLevel(*manager);

    Progress last = ProgressOf(*manager);
    double lastChange = Time::RealtimeExact();
    while (!gameOver_) {
        PressButtons(*manager);
        app_->Frame();
        if (!managerRef) {
            err_ << "vekt-autoplay: the game manager went away during game " << game << "\n";
            return 1;
        }
        if (manager->LevelPlayed() != levelPlayedSeen_) BeginLevel(*manager);
        const Progress now = ProgressOf(*manager);
        if (now != last) {
            last = now;
            lastChange = Time::RealtimeExact();
        } else if (Time::RealtimeExact() - lastChange >= kStallSeconds) {
            err_ << "vekt-autoplay: no progress for " << kStallSeconds << " simulated seconds in game " << game
                 << ", level " << manager->CurrentLevel() << " (stock " << manager->BallCount() << ", detained "
                 << manager->BallsDetained() << ", shakes " << manager->ShakeCount() << ")\n";
            return 3;
        }
    }
    out_ << PlayLog::Format(*gameOver_) << "\n" << std::flush;
    VirtualButtons::ReleaseAll();
    // As the results screen's restart button: the scene is built anew at the end of the next frame.
    manager->Restart();
    app_->Frame();
    return 0;
}

void AutoPlayer::BeginLevel(RudeRuruManager& manager) {
    levelPlayedSeen_ = manager.LevelPlayed();
    // Read before the first drop: the stock then holds the carried-over balls plus the bonus.
    ballStock_ = manager.BallCount() - manager.BallBonus();
    levelStart_ = Time::GameTimeExact();
}

// A person drops whenever the lamp shows the dropper ready and, while no drop is due, shakes to free balls.
void AutoPlayer::PressButtons(RudeRuruManager& manager) const {
    const bool playing = !manager.IsCompleted() && !manager.IsPaused();
    const Dropper* dropper = manager.CurrentDropper().Get();
    const bool dropperReady = dropper && dropper->Status() == Dropper::DropperStatus::Ready;
    const bool dropDue = playing && manager.BallCount() > 0 && dropperReady;
    VirtualButtons::SetHeld("RudeRuru", dropDue);
    VirtualButtons::SetHeld("ShakeBox",
                            playing && !dropDue && manager.BallsDetained() > 0 && manager.ShakeCount() > 0);
}

void AutoPlayer::OnLevelFinished(RudeRuruManager& manager, int game) {
    LevelLine line;
    line.game = game;
    line.level = manager.CurrentLevel();
    if (const DropperContainerSet* set = manager.CurrentDropperContainerSet().Get()) line.nameId = set->GetNameID();
    line.ballStock = ballStock_;
    line.ballBonus = manager.BallBonus();
    line.shakeBonus = manager.ShakeBonus();
    line.dropped = manager.BallsDropped();
    line.collected = manager.BallsCollected();
    line.detained = manager.BallsDetained();
    line.shakesLeft = manager.ShakeCount();
    line.perfect = manager.IsPerfectCompletion();
    line.simSeconds = Time::GameTimeExact() - levelStart_;
    out_ << PlayLog::Format(line) << "\n";
    ++levelsFinished_;

    const bool goesOn = manager.BallsCollected() > 0;
    if (goesOn && levelsFinished_ < options_.maxLevels) return;
    if (goesOn) {
        err_ << "vekt-autoplay: game " << game << " ended after " << levelsFinished_
             << " levels (--max-levels)\n";
    }
    gameOver_ = GameLine{game, manager.LevelPlayed(), manager.AccumulatedBalls(), WallClock::NowText()};
}

AutoPlayer::Progress AutoPlayer::ProgressOf(const RudeRuruManager& m) {
    return {m.LevelPlayed(), m.BallsDropped(), m.BallsCollected(), m.ShakeCount(), m.IsCompleted()};
}

}  // namespace vekt
