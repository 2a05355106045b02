/*
 * Lets the player watch a saved replay, from the request in the results menu to the return to that
 * menu. Watch checks the file, stores its path and restarts the scene; Update later turns a
 * waiting path into a running ReplayPlayer through Begin. While it plays, Update ends a level skip
 * when the level changes and calls Finish once the player has stopped for whatever reason. The
 * picture rate is application-wide, so it is set back to 1 when watching ends.
 */
#include "game_flow/ReplayWatch.h"

#include "game_flow/ReplayPlayer.h"
#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Files.h"
#include "records/ReplayLibrary.h"
#include "ui/LocalizedFormat.h"
#include "ui/MenuConfirmation.h"
#include "ui/MenuResults.h"

namespace vekt {

namespace {
/// Frames run without a picture at a time while skipping: quick, yet the window still answers.
constexpr int kSkipFramesPerPicture = 120;
}  // namespace

void ReplayWatch::Start() {
    // A player can already exist here, when the scene was reloaded between two parts of a replay;
    // the bar then stays up and the game's own buttons stay hidden.
    if (GameObject* bar = watchBar.Get()) bar->SetActive(player_ != nullptr);
    if (player_) ShowPlayerButtons(false);
    RudeRuruManager* manager = rudeRuruManager.Get();
    if (MenuResults* results = manager ? manager->menuResults.Get() : nullptr) {
        results->WatchRequested.AddListener(*this, [this](const std::string& dateTime) { Watch(dateTime); });
    }
}

void ReplayWatch::OnDestroy() {
    // A reload between parts destroys this component too, but the player must live on to play the
    // next part.
    if (player_ && player_->IsReloadingScene()) return;
    player_.reset();
    if (Application::HasCurrent()) Application::Current().SetFramesPerPicture(1);
}

bool ReplayWatch::IsWatching() const { return player_ && player_->IsPlaying(); }

void ReplayWatch::Watch(const std::string& dateTime) {
    RudeRuruManager* manager = rudeRuruManager.Get();
    // A request made while another replay plays is ignored without a message.
    if (!manager || ReplayPlayer::Active()) return;
    const std::filesystem::path file = ReplayLibrary::FileFor(dateTime);
    std::string why;
    const std::optional<Replay> replay = ReplayLibrary::Load(file, &why);
    if (!replay || !manager->Accepts(*replay, &why)) {
        Refuse(why);
        return;
    }
    // The game plays back from a scene as fresh as the one it was played in.
    pending_ = file;
    // Keeps this component's own Update from beginning the file in the old scene while the restart
    // is under way.
    handedOn_ = true;
    manager->Restart();
}

void ReplayWatch::Update() {
    if (!pending_.empty() && !player_ && !handedOn_) {
        const std::filesystem::path file = pending_;
        // Cleared before Begin, so a file that is refused is not tried again every frame.
        pending_.clear();
        Begin(file);
        return;
    }
    if (!player_) return;
    const RudeRuruManager* manager = rudeRuruManager.Get();
    // A skip lasts while the level is the one it started in. Asked for in level 3 at speed 2, it
    // runs 120 frames per picture until LevelPlayed is no longer 3, then goes back to 2.
    if (skipFrom_ >= 0 && (!manager || manager->LevelPlayed() != skipFrom_)) {
        skipFrom_ = -1;
        Application::Current().SetFramesPerPicture(speed_);
    }
    if (!player_->IsPlaying()) Finish();
}

// The file is loaded and checked again, this time against the manager of the restarted scene,
// before the player takes over the frames.
void ReplayWatch::Begin(const std::filesystem::path& file) {
    RudeRuruManager* manager = rudeRuruManager.Get();
    if (!manager) return;
    std::string why;
    std::optional<Replay> replay = ReplayLibrary::Load(file, &why);
    if (!replay || !manager->Accepts(*replay, &why)) {
        Refuse(why);
        return;
    }
    player_ = std::make_unique<ReplayPlayer>(std::move(*replay), *manager);
    player_->Start();
    if (GameObject* bar = watchBar.Get()) bar->SetActive(true);
    ShowPlayerButtons(false);
    SetSpeed(1);
}

void ReplayWatch::SetSpeed(int framesPerPicture) {
    // Speeds other than 2 and 4 become 1, so 3 gives 1. During a skip the choice is only
    // remembered, and Update applies it when the skip ends.
    speed_ = framesPerPicture == 2 || framesPerPicture == 4 ? framesPerPicture : 1;
    if (skipFrom_ < 0) Application::Current().SetFramesPerPicture(speed_);
}

void ReplayWatch::SkipToNextLevel() {
    const RudeRuruManager* manager = rudeRuruManager.Get();
    if (!IsWatching() || !manager) return;
    skipFrom_ = manager->LevelPlayed();
    Application::Current().SetFramesPerPicture(kSkipFramesPerPicture);
}

// Only stops the player; the next Update sees that and calls Finish, so stopping by hand and
// reaching the end share one path.
void ReplayWatch::StopWatching() {
    if (player_) player_->Stop();
}

void ReplayWatch::Finish() {
    const bool diverged = player_->HasDiverged();
    const Replay& replay = player_->Recording();
    // These values are copied because the replay belongs to the player, which is destroyed below.
    const int levels = replay.levelsPlayed;
    const int balls = replay.ballsCollected;
    const std::string dateTime = replay.dateTime;
    player_.reset();
    skipFrom_ = -1;
    Application::Current().SetFramesPerPicture(1);
    if (GameObject* bar = watchBar.Get()) bar->SetActive(false);
    ShowPlayerButtons(true);
    RudeRuruManager* manager = rudeRuruManager.Get();
    if (!manager) return;
    // The game itself goes on after a playback, so it is paused before the results are shown.
    manager->Pause();
    if (MenuResults* results = manager->menuResults.Get(); results && !results->IsShown()) {
        results->ShowMenu(true);
        results->ShowWatchedResult(levels, balls, dateTime);
    }
    // Comes last, so the message is opened after the results menu.
    if (diverged) Refuse("it does not play back as it was recorded");
}

// Expects this object's parent to hold the Controls paths; a missing parent or button is skipped.
void ReplayWatch::ShowPlayerButtons(bool shown) {
    GameObject* interface = gameObject().parent();
    if (!interface) return;
    for (const char* path : {"Controls/PauseButton", "Controls/BonusBallsButton", "Controls/BonusShakesButton"}) {
        if (GameObject* button = interface->Find(path)) button->SetActive(shown);
    }
}

void ReplayWatch::Refuse(const std::string& why) {
    // The reason goes to the log alone; the dialog shows one fixed, localized message.
    Log::Warn("vekt: cannot watch the replay: %s\n", why.c_str());
    RudeRuruManager* manager = rudeRuruManager.Get();
    MenuConfirmation* dialog = manager ? manager->menuConfirmation.Get() : nullptr;
    if (!dialog) return;
    dialog->SetTitleText(LocalizedFormat("CONFIRM_TITLE_REPLAY", "Replay"));
    dialog->SetMessageText(LocalizedFormat("MESSAGE_REPLAY_REFUSED", "This replay cannot be watched with this version of the game."));
    // The dialog is shared, so listeners left from an earlier question would otherwise run when
    // this message is answered.
    dialog->Yes_Clicked.RemoveAllListeners();
    dialog->No_Clicked.RemoveAllListeners();
    dialog->ShowMenu(true);
}

VEKT_COMPONENT(ReplayWatch) {
    t.Field("rudeRuruManager", &ReplayWatch::rudeRuruManager)
        .Field("watchBar", &ReplayWatch::watchBar)
        .Method("SetSpeed", &ReplayWatch::SetSpeed, 1)
        .Method("SkipToNextLevel", &ReplayWatch::SkipToNextLevel)
        .Method("StopWatching", &ReplayWatch::StopWatching);
}

}  // namespace vekt
