#include "AutoPlayer.h"

#include <stdlib.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "AdPlayer.h"
#include "CaptureClock.h"
#include "game_flow/ReplayPlayer.h"
#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioCapture.h"
#include "platform/core/WallClock.h"
#include "platform/input/VirtualButtons.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/time/Time.h"
#include "platform/storage/Files.h"
#include "playfield/DropItem.h"
#include "records/ReplayLibrary.h"
#include "playfield/Dropper.h"
#include "playfield/DropperContainerSet.h"
#include "platform/core/Random.h"
#include "platform/widgets/Widgets.h"
#include "ui/BouncingFiller.h"
#include "ui/TutorialCards.h"

namespace vekt {

namespace {
const char* const kStartScene = "StartUp";
const char* const kScene = "Brannock";
const char* const kLanguageKey = "Screen_Language";
const std::string kInterface = "Interface/";
constexpr int kMenuWaitFrames = 600;
/// Speed in units a second below which an item looks still: a ball still rolling towards a door may yet leave,
/// and a shake then would be spent on it.
constexpr float kStillSpeed = 0.4f;
/// Game seconds the items must have looked still before the player shakes.
constexpr double kStillSeconds = 0.5;
/// Game seconds without progress in play after which the player shakes even though something in the container
/// still creeps.
constexpr double kPatienceSeconds = 4.0;
/// The sizes the player aims at: large balls fill a container up to its doors sooner and roll over sills that
/// hold small ones back.
constexpr float kSmallestAim = 0.55f;
/// Balls out through the doors by which a container counts as full: one alone may have bounced out early.
constexpr int kSpilledWhenFull = 3;

/// "game03" or "level12": two digits at least, so the files sort in play order.
std::string Numbered(const char* word, int n) {
    const std::string digits = std::to_string(n);
    return word + std::string(digits.size() < 2 ? "0" : "") + digits;
}

std::string EndShotName(int game) { return Numbered("game", game) + "-end"; }

/// The object path of the level menu's button for a level index.
std::string LevelButton(int level) {
    const std::string number = std::to_string(level + 1);
    return kInterface + "LevelMenu/Panel/Grid/Level" + (number.size() < 2 ? "0" : "") + number;
}
}  // namespace

AutoPlayer::AutoPlayer(AutoplayOptions options, std::ostream& out, std::ostream& err)
    : options_(options), out_(out), err_(err), choices_(options.seed) {
    preferenceFile_ = options_.store.empty() ? PrivateStore() : options_.store;
    ApplicationOptions app;
    app.headless = true;
    app.seed = options_.seed;
    // Through the start-up scene, as a player starts the game: it loads the stored language.
    app.firstScene = kStartScene;
    app.preferenceFile = preferenceFile_;
    if (!options_.screenshots.empty()) {
        // The screen the interface lays itself out for is the picture's.
        app.windowWidth = options_.width;
        app.windowHeight = options_.height;
    }
    if (!options_.audio.empty()) {
        capture_ = std::make_unique<AudioCapture>(options_.audio);
        app.openAudio = true;
    }
    app_ = std::make_unique<Application>(app);
    if (capture_) {
        GameObject* clock = GameObject::Create("Audio Capture");
        DontDestroyOnLoad(clock);
        clock->AddComponent<CaptureClock>(*capture_);
    }
    if (!options_.screenshots.empty()) {
        renderer_ = std::make_unique<RenderSystem>();
        if (renderer_->OpenWindow("vekt-autoplay", options_.width, options_.height)) {
            RenderSystem::SetCurrent(renderer_.get());
        } else {
            renderer_.reset();
        }
    }
}

AutoPlayer::~AutoPlayer() {
    // The device blocks on a full pipe as it closes unless the capture goes on reading.
    if (capture_) capture_->Finish();
    // The scene's widgets draw through the window, so they go first.
    app_.reset();
    renderer_.reset();
    std::error_code ignored;
    if (options_.store.empty()) std::filesystem::remove_all(preferenceFile_.parent_path(), ignored);
}

std::filesystem::path AutoPlayer::PrivateStore() {
    // A store of its own, so autoplay neither reads nor changes the player's records and settings; in a folder of
    // its own, so that runs side by side never share it, and its journals go with it.
    std::error_code ec;
    std::string folder = (std::filesystem::temp_directory_path(ec) / "vekt-autoplay-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        err_ << "vekt-autoplay: cannot make a folder for a private store (" << std::strerror(errno)
             << "); keeping it in memory\n";
        return ":memory:";
    }
    return std::filesystem::path(folder) / "prefs.sqlite3";
}

int AutoPlayer::Run() {
    if (capture_ && !capture_->Error().empty()) {
        err_ << "vekt-autoplay: cannot record sound: " << capture_->Error() << "\n";
        return 1;
    }
    if (!options_.screenshots.empty()) {
        if (!renderer_) {
            err_ << "vekt-autoplay: no window to draw into (try SDL_VIDEODRIVER=offscreen)\n";
            return 1;
        }
        std::error_code error;
        std::filesystem::create_directories(options_.screenshots, error);
        if (error) {
            err_ << "vekt-autoplay: cannot make " << options_.screenshots << ": " << error.message() << "\n";
            return 1;
        }
    }
    // A replay that cannot be read is refused before anything is played or stored.
    for (const std::filesystem::path& file : options_.replays) {
        std::string why;
        if (!ReplayLibrary::Load(file, &why)) {
            err_ << "vekt-autoplay: " << PathToUtf8(file) << ": " << why << "\n";
            return 1;
        }
    }
    PreferenceStore::Current().SetInt(kLanguageKey, options_.language);
    // The first game's cards would stand in every picture and every level's first seconds.
    if (options_.tutorial) {
        PreferenceStore::Current().DeleteKey(TutorialCards::kSeenKey);
    } else {
        PreferenceStore::Current().SetInt(TutorialCards::kSeenKey, 1);
    }
    const auto errors = app_->LoadFirstScene();
    if (!errors.empty()) {
        for (const auto& e : errors) err_ << "vekt-autoplay: " << e.ToString() << "\n";
        return 1;
    }
    if (!app_->StepUntil([&] { return app_->Scenes().ActiveSceneName() == kScene; }, kMenuWaitFrames)) {
        err_ << "vekt-autoplay: the start-up scene did not open \"" << kScene << "\"\n";
        return 1;
    }
    GameObject* ads = GameObject::Create("Autoplay Ads");
    DontDestroyOnLoad(ads);
    adPlayer_ = ads->AddComponent<AdPlayer>();
    adPlayer_->Configure(options_.bonus, out_);
    if (!options_.record.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options_.record, error);
        if (error) {
            err_ << "vekt-autoplay: cannot make " << options_.record << ": " << error.message() << "\n";
            return 1;
        }
    }
    if (!options_.replays.empty()) {
        for (std::size_t i = 0; i < options_.replays.size() && !app_->QuitRequested(); ++i) {
            const int code = PlayReplay(static_cast<int>(i) + 1, options_.replays[i]);
            if (code != 0) return app_->QuitRequested() ? 0 : code;
        }
        return 0;
    }
    for (int game = 1; game <= options_.games && !app_->QuitRequested(); ++game) {
        if (const int code = PlayGame(game); code != 0) return app_->QuitRequested() ? 0 : code;
    }
    if (capture_ && !capture_->Finish()) {
        err_ << "vekt-autoplay: no sound recorded in " << options_.audio << ": " << capture_->Error() << "\n";
        return 1;
    }
    if (shotsLost_ > 0) {
        err_ << "vekt-autoplay: " << shotsLost_ << " pictures could not be written\n";
        return 1;
    }
    return 0;
}

RudeRuruManager* AutoPlayer::FindManager() const {
    for (GameObject* root : app_->Scenes().RootObjects()) {
        if (auto* manager = root->GetComponentInChildren<RudeRuruManager>()) return manager;
    }
    return nullptr;
}

bool AutoPlayer::WaitUntilShown(const std::string& path) {
    // A menu wires its buttons in its first frame after it opens, so the wait goes one frame past showing.
    bool seen = false;
    for (int frame = 0; frame < kMenuWaitFrames && !app_->QuitRequested(); ++frame) {
        GameObject* object = app_->Scenes().Find(path);
        const bool shown = object && object->activeInHierarchy();
        if (shown && seen) return true;
        seen = shown;
        app_->Frame();
    }
    return false;
}

bool AutoPlayer::ClickWhenShown(const std::string& path) { return WaitUntilShown(path) && Widgets::Click(path); }

void AutoPlayer::SaveShot(const std::string& name) {
    if (options_.screenshots.empty()) return;
    renderer_->Render(app_->Physics().InterpolationAlpha());
    // The renderer said why on stderr.
    if (!renderer_->SaveScreenshot(options_.screenshots / (name + ".png"))) ++shotsLost_;
}

void AutoPlayer::DeclineContinue() {
    const std::string dialog = kInterface + "ConfirmDialog";
    GameObject* shown = app_->Scenes().Find(dialog);
    if (shown && shown->activeInHierarchy()) ClickWhenShown(dialog + "/Panel/BtnNo");
}

bool AutoPlayer::WriteReplay(RudeRuruManager& manager, int game) {
    if (options_.record.empty() || !gameOver_) return true;
    Replay replay = manager.Recorder().Recording();
    replay.resumeAt.reset();
    replay.levelsPlayed = gameOver_->levelsPlayed;
    replay.ballsCollected = gameOver_->ballsCollected;
    replay.dateTime = gameOver_->dateTime;
    if (ReplayLibrary::Save(options_.record / (Numbered("game", game) + ".vreplay"), replay)) return true;
    err_ << "vekt-autoplay: cannot write the replay of game " << game << " into " << options_.record << "\n";
    return false;
}

int AutoPlayer::PlayReplay(int game, const std::filesystem::path& file) {
    app_->Frame();
    RudeRuruManager* manager = FindManager();
    if (!manager) {
        err_ << "vekt-autoplay: the scene \"" << kScene << "\" has no RudeRuruManager\n";
        return 1;
    }
    std::string why;
    std::optional<Replay> replay = ReplayLibrary::Load(file, &why);
    if (!replay || !manager->Accepts(*replay, &why)) {
        err_ << "vekt-autoplay: " << PathToUtf8(file) << ": " << why << "\n";
        return 1;
    }
    DeclineContinue();
    Ref<RudeRuruManager> managerRef(manager);
    manager->LevelFinished.AddListener(*manager, [this, manager, game] { OnLevelFinished(*manager, game); });
    manager->PlayStarted.AddListener(*manager, [this, manager] { BeginLevel(*manager); });
    levelsFinished_ = 0;
    levelInGame_ = 0;
    cutShort_ = false;
    gameOver_.reset();
    replayDate_ = replay->dateTime;
    ReplayPlayer player(std::move(*replay), *manager);
    player.Start();
    while (!gameOver_ && player.IsPlaying()) {
        app_->Frame();
        if (app_->QuitRequested()) return 0;
        if (!managerRef) {
            err_ << "vekt-autoplay: the game manager went away during replay " << game << "\n";
            return 1;
        }
    }
    player.Stop();
    replayDate_.clear();
    if (player.HasDiverged() || !gameOver_) {
        err_ << "vekt-autoplay: " << PathToUtf8(file) << ": "
             << (player.HasDiverged() ? "the playback left the recorded game" : "the recording ended before its game")
             << "\n";
        return 1;
    }
    out_ << PlayLog::Format(*gameOver_) << "\n" << std::flush;
    manager->Restart();
    app_->Frame();
    return 0;
}

// Through the game type menu, and for one level through the level menu, as a person chooses.
bool AutoPlayer::StartGame() {
    DeclineContinue();
    const std::string menu = kInterface + "GameTypeMenu/Panel/";
    switch (options_.gameType) {
        case AutoplayOptions::GameType::Sequential: return ClickWhenShown(menu + "BtnSequential");
        case AutoplayOptions::GameType::Randomized: return ClickWhenShown(menu + "BtnRandomized");
        case AutoplayOptions::GameType::Single:
            return ClickWhenShown(menu + "BtnSingleSelection") && ClickWhenShown(LevelButton(options_.level));
    }
    return false;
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
    if (options_.stock > 0) {
        manager->startingBallCount = options_.stock;
        manager->bonusBallCountPerfectCompletion = 0;
    }
    manager->LevelFinished.AddListener(*manager, [this, manager, game] { OnLevelFinished(*manager, game); });
    levelsFinished_ = 0;
    levelInGame_ = 0;
    cutShort_ = false;
    gameOver_.reset();
    if (!StartGame() || !manager->CurrentDropperContainerSet()) {
        err_ << "vekt-autoplay: game " << game << " did not start a level\n";
        return 1;
    }
    const std::string startButton = kInterface + "ReadyMenu/Panel/BtnStart";
    if (!ClickWhenShown(startButton)) {
        err_ << "vekt-autoplay: the ready menu did not open in game " << game << "\n";
        return 1;
    }
    BeginLevel(*manager);

    Progress last = ProgressOf(*manager);
    double lastChange = Time::RealtimeExact();
    while (!gameOver_) {
        PressButtons(*manager);
        app_->Frame();
        if (app_->QuitRequested()) return 0;
        if (!managerRef) {
            err_ << "vekt-autoplay: the game manager went away during game " << game << "\n";
            return 1;
        }
        if (levelShotDue_) {
            levelShotDue_ = false;
            SaveShot(Numbered("game", game) + "-" + Numbered("level", levelInGame_) + "-start");
        }
        if (!fullShotTaken_ && manager->BallsCollected() >= kSpilledWhenFull) {
            fullShotTaken_ = true;
            SaveShot(Numbered("game", game) + "-" + Numbered("level", levelInGame_) + "-full");
        }
        if (manager->LevelPlayed() != levelPlayedSeen_ && !gameOver_) {
            if (!ClickWhenShown(startButton)) {
                err_ << "vekt-autoplay: the ready menu did not open in game " << game << "\n";
                return 1;
            }
            BeginLevel(*manager);
        }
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
    if (!WriteReplay(*manager, game)) return 1;
    VirtualButtons::ReleaseAll();
    // The results screen's restart button builds the scene anew. A game stopped at --max-levels has no results
    // screen (its picture was taken as it stopped), so the manager restarts it as that button would.
    if (cutShort_) {
        // The next game is a new one, not the continuation of this one.
        std::error_code ignored;
        std::filesystem::remove(ReplayLibrary::ContinueFile(), ignored);
        manager->Restart();
    } else {
        const std::string restart = kInterface + "ResultsMenu/Panel/BtnRestart";
        const bool shown = WaitUntilShown(restart);
        if (shown) SaveShot(EndShotName(game));
        if (!shown || !Widgets::Click(restart)) {
            err_ << "vekt-autoplay: the results menu did not open after game " << game << "\n";
            return 1;
        }
    }
    app_->Frame();
    return 0;
}

void AutoPlayer::BeginLevel(RudeRuruManager& manager) {
    levelPlayedSeen_ = manager.LevelPlayed();
    ++levelInGame_;
    levelShotDue_ = true;
    fullShotTaken_ = false;
    // Read before the first drop: the stock then holds the carried-over balls plus the bonus.
    ballStock_ = manager.BallCount() - manager.BallBonus();
    levelStart_ = Time::GameTimeExact();
    if (adPlayer_) adPlayer_->BeginLevel();
}

// A person picks a size, presses drop the moment the bouncing bar shows it once the lamp shows the dropper
// ready, and while no drop is due and the balls left inside have come to rest shakes to free them.
void AutoPlayer::PressButtons(RudeRuruManager& manager) {
    const bool playing = !manager.IsCompleted() && !manager.IsPaused();
    const Dropper* dropper = manager.CurrentDropper().Get();
    const bool dropperReady = dropper && dropper->Status() == Dropper::DropperStatus::Ready;
    const bool dropDue = playing && manager.BallCount() > 0 && dropperReady;
    bool pressDrop = dropDue;
    if (const BouncingFiller* bar = manager.fillerSize.Get(); bar && dropDue) {
        if (chosenSize_ < 0.0f) chosenSize_ = choices_.NextFloat(kSmallestAim, 1.0f);
        const float now = bar->normalizedValue;
        // The bar moves in steps; the moment it passes the chosen size counts as showing it. A size above the
        // highest step the bar shows is never passed, and the steps repeat from one sweep to the next, so the
        // top of a sweep that stayed under it is the nearest the bar comes, and a person presses there.
        const bool crossed = lastBarValue_ >= 0.0f && (lastBarValue_ - chosenSize_) * (now - chosenSize_) <= 0.0f;
        const bool turnedBelow = barRising_ && now < lastBarValue_ && lastBarValue_ < chosenSize_;
        const bool passed = crossed || turnedBelow;
        pressDrop = passed;
        barRising_ = lastBarValue_ >= 0.0f && now > lastBarValue_;
        lastBarValue_ = now;
        if (passed) {
            chosenSize_ = -1.0f;
            lastBarValue_ = -1.0f;
        }
    }
    if (options_.bonus && adPlayer_) adPlayer_->RequestBonuses(manager);
    VirtualButtons::SetHeld("RudeRuru", pressDrop);
    const double now = Time::GameTimeExact();
    if (!ItemsAtRest(manager)) {
        stillSince_ = -1.0;
    } else if (stillSince_ < 0.0) {
        stillSince_ = now;
    }
    if (const Progress progress = ProgressOf(manager); progress != progressSeen_) {
        progressSeen_ = progress;
        calmSince_ = now;
    }
    const bool settled = (stillSince_ >= 0.0 && now - stillSince_ >= kStillSeconds) ||
                         now - calmSince_ >= kPatienceSeconds;
    // Balls still to drop push the pile over the sills anyway, so the shakes are kept for what stays behind.
    VirtualButtons::SetHeld("ShakeBox", playing && manager.BallCount() == 0 && settled &&
                                            manager.BallsDetained() > 0 && manager.ShakeCount() > 0);
}

bool AutoPlayer::ItemsAtRest(const RudeRuruManager& manager) {
    const DropperContainerSet* set = manager.CurrentDropperContainerSet().Get();
    if (!set) return true;
    std::vector<DropItem*> items;
    set->gameObject().GetComponentsInChildren(items);
    for (const DropItem* item : items) {
        const Rigidbody* body = item->GetComponent<Rigidbody>();
        if (body && !body->IsSleeping() && body->Velocity().Magnitude() >= kStillSpeed) return false;
    }
    return true;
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
    if (options_.bonus && adPlayer_) {
        line.rewardedBalls = adPlayer_->RewardedBalls();
        line.rewardedShakes = adPlayer_->RewardedShakes();
    }
    out_ << PlayLog::Format(line) << "\n";
    ++levelsFinished_;

    const bool goesOn = manager.BallsCollected() > 0;
    if (goesOn && levelsFinished_ < options_.maxLevels) return;
    cutShort_ = goesOn;
    if (goesOn) {
        err_ << "vekt-autoplay: game " << game << " ended after " << levelsFinished_
             << " levels (--max-levels)\n";
        // The manager installs the next level right after this signal, so this is the game's last frame.
        SaveShot(EndShotName(game));
    }
    gameOver_ = GameLine{game, manager.LevelPlayed(), manager.AccumulatedBalls(),
                         replayDate_.empty() ? WallClock::NowText() : replayDate_, cutShort_};
}

AutoPlayer::Progress AutoPlayer::ProgressOf(const RudeRuruManager& m) {
    return {m.LevelPlayed(), m.BallsDropped(), m.BallsCollected(), m.ShakeCount(), m.IsCompleted()};
}

}  // namespace vekt
