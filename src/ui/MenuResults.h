#pragma once

#include <string>

#include "platform/scene/Signal.h"

#include "ui/MenuUserInterface.h"

namespace vekt {

class ScoreRudeRuru;
class ShowBannerAds;
class Text;

/// The end of a game: the result sentence, its date, both records boards and the top three by balls collected.
class MenuResults : public MenuUserInterface {
public:
    void Awake() override;
    void ShowMenu(bool tgt = true) override;
    void SetResult(int levelsPlayed, int ballsCollected, const std::string& dateTimeString);
    /// The result of a game watched again: written like SetResult's, and put on no board.
    void ShowWatchedResult(int levelsPlayed, int ballsCollected, const std::string& dateTimeString);
    /// Kept for bound callers; the result sentence is written by SetResult only.
    void SetResultMessage(const std::string& value);
    void SetResultDateTime(const std::string& value);
    void Refresh();
    /// Asks to watch the game at that rank (1 is the best) of the balls board; raises WatchRequested with its date.
    void Watch(int rank);

    /// The date of the board entry to watch again.
    Signal<std::string> WatchRequested;
    Ref<GameObject> watch_1st;  ///< The rows' watch buttons, shown for the entries whose replay is kept.
    Ref<GameObject> watch_2nd;
    Ref<GameObject> watch_3rd;

    Ref<ShowBannerAds> bannerResults;  ///< Resumed while the menu is shown.
    Ref<ScoreRudeRuru> scoreRudeRuruByBallsCollected;
    Ref<ScoreRudeRuru> scoreRudeRuruByLevelsPlayed;
    Ref<Text> txtResultMessage;
    Ref<Text> txtDateTime;
    Ref<Text> levelsPlayed_1stByBallsCollected;
    Ref<Text> ballsCollected_1stByBallsCollected;
    Ref<Text> dateTimeAchieved_1stByBallsCollected;
    Ref<Text> levelsPlayed_2ndByBallsCollected;
    Ref<Text> ballsCollected_2ndByBallsCollected;
    Ref<Text> dateTimeAchieved_2ndByBallsCollected;
    Ref<Text> levelsPlayed_3rdByBallsCollected;
    Ref<Text> ballsCollected_3rdByBallsCollected;
    Ref<Text> dateTimeAchieved_3rdByBallsCollected;
    float originalTimScale = -1.0f;
};

}  // namespace vekt
