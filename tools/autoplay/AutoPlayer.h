#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "AutoplayOptions.h"
#include "platform/core/Random.h"
#include "PlayLog.h"

namespace vekt {

class AdPlayer;
class Application;
class AudioCapture;
class RenderSystem;
class RudeRuruManager;

/// Plays whole games of the "Brannock" scene headless, pressing the virtual buttons as a person would, and
/// writes one JSON line per finished level and per game.
class AutoPlayer {
public:
    /// Seconds of simulated time without any change in play after which a game counts as stuck.
    static constexpr double kStallSeconds = 120.0;

    AutoPlayer(AutoplayOptions options, std::ostream& out, std::ostream& err);
    ~AutoPlayer();

    /// Plays every game; 0 when all ended, non-zero (with a message) when the scene did not load or play stalled.
    int Run();

private:
    /// What play looked like; a change of any part is progress.
    struct Progress {
        int levelPlayed, dropped, collected, shakes;
        bool completed;
        bool operator==(const Progress&) const = default;
    };

    /// A fresh store file in a new private folder, or one in memory (said on err) when none can be made.
    std::filesystem::path PrivateStore();
    int PlayGame(int game);
    /// Plays the replay in the file back as game number game, printing the lines its recording printed.
    int PlayReplay(int game, const std::filesystem::path& file);
    /// Answers a saved game's offer to continue with "begin anew", as a player starting afresh would.
    void DeclineContinue();
    /// Writes the game just ended into the --record folder.
    bool WriteReplay(RudeRuruManager& manager, int game);
    RudeRuruManager* FindManager() const;
    /// Steps frames until the widget at path is shown and has had its first frame; false if it never is.
    bool WaitUntilShown(const std::string& path);
    /// Clicks the widget at path once it is there to be clicked, stepping frames meanwhile; false if it never is.
    bool ClickWhenShown(const std::string& path);
    /// Draws the frame just run and writes it into the screenshot folder, if there is one. A picture that cannot
    /// be written is counted and play goes on.
    void SaveShot(const std::string& name);
    bool StartGame();
    void PressButtons(RudeRuruManager& manager);
    void OnLevelFinished(RudeRuruManager& manager, int game);
    void BeginLevel(RudeRuruManager& manager);
    static Progress ProgressOf(const RudeRuruManager& manager);
    /// Whether every item in the installed level is slower than a person would notice.
    static bool ItemsAtRest(const RudeRuruManager& manager);

    AutoplayOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::filesystem::path preferenceFile_;
    /// The recording of --audio; made before the application, whose device it takes over.
    std::unique_ptr<AudioCapture> capture_;
    std::unique_ptr<Application> app_;
    /// The offscreen window of --screenshots. Only the frames kept are drawn: a software rasteriser drawing
    /// every frame would make a game many times slower.
    std::unique_ptr<RenderSystem> renderer_;

    int levelsFinished_ = 0;
    int levelInGame_ = 0;          ///< Ordinal of the level being played in the current game, from 1.
    bool levelShotDue_ = false;    ///< The next frame drawn is the level's first in play.
    bool fullShotTaken_ = false;   ///< The level's container has been pictured full, its balls spilling out.
    bool cutShort_ = false;        ///< The game was ended at --max-levels, without a results screen.
    int shotsLost_ = 0;            ///< Pictures that could not be written.
    int levelPlayedSeen_ = 0;
    int ballStock_ = 0;
    double levelStart_ = 0.0;
    float chosenSize_ = -1.0f;  ///< The bar position the player waits for; -1 until chosen for the next drop.
    float lastBarValue_ = -1.0f;
    bool barRising_ = false;  ///< The bar rose between the last two frames.
    double stillSince_ = -1.0;  ///< Game time since which no item has moved; -1 while one moves.
    double calmSince_ = 0.0;    ///< Game time at which play last made progress.
    Progress progressSeen_{};
    std::optional<GameLine> gameOver_;
    std::string replayDate_;  ///< The recorded game's date, printed in place of today's while playing one back.
    AdPlayer* adPlayer_ = nullptr;  ///< On an object that lives as long as the application.
    /// The player's own choices, apart from the game's draws, so that a replay meets the game's draws again.
    Random choices_;
};

}  // namespace vekt
