/*
 * Shows the result of a finished or replayed game together with the top three of the balls board.
 * Awake loads both boards. SetResult writes the sentence and date through ShowWatchedResult, then
 * submits the game to both boards and saves them; a watched game takes only the first half.
 * Refresh copies ranks 1 to 3 into the rows, and Watch turns a rank back into the date that
 * WatchRequested carries.
 */
#include "ui/MenuResults.h"

#include "ads/ShowBannerAds.h"
#include "platform/core/TextFormat.h"
#include "platform/core/WallClock.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/time/Time.h"
#include "platform/widgets/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Files.h"
#include "records/ReplayLibrary.h"
#include "records/ScoreRudeRuru.h"
#include "ui/LocalizedFormat.h"

namespace vekt {

namespace {
void SetTextOf(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
// Refresh starts its counts at -1, so a count the board did not fill reads "---"; other counts are
// padded to three digits, 7 as "007".
std::string CountCell(int value) { return value == -1 ? "---" : Format("{0:D3}", value); }
}  // namespace

void MenuResults::Awake() {
    for (const Ref<ScoreRudeRuru>* board : {&scoreRudeRuruByBallsCollected, &scoreRudeRuruByLevelsPlayed}) {
        if (ScoreRudeRuru* b = board->Get()) {
            b->SetNameID("Rude Ruru");
            b->Load();
        }
    }
}

void MenuResults::ShowMenu(bool tgt) {
    // Only a change of visibility goes on, so a second opening cannot overwrite the time scale
    // noted by the first.
    if (tgt == IsShown()) return;
    MenuUserInterface::ShowMenu(tgt);
    if (ShowBannerAds* banner = bannerResults.Get()) {
        if (tgt) {
            banner->Resume();
        } else {
            banner->Pause();
        }
    }
    if (tgt) {
        // A date already written by SetResult or SetResultDateTime is kept; the current time goes
        // only into an empty text. Closing empties the text, so the next opening does not show an
        // old date.
        if (Text* text = txtDateTime.Get(); text && text->GetText().empty()) text->SetText(WallClock::NowText());
        originalTimScale = Time::TimeScale();
        Refresh();
    } else {
        SetTextOf(txtDateTime, "");
        // -1 means no time scale is noted. Setting it back after the restore makes each noted
        // value count once.
        if (originalTimScale != -1.0f) {
            Time::SetTimeScale(originalTimScale);
            originalTimScale = -1.0f;
        }
    }
}

void MenuResults::ShowWatchedResult(int levelsPlayed, int ballsCollected, const std::string& dateTimeString) {
    if (Text* text = txtResultMessage.Get()) {
        const std::string format = LocalizedFormat(
            "SCOREBOARD_RESULT_FORMAT", "A total of {0} balls have been collected after playing {1} levels");
        // The balls go in as {0} and the levels as {1}, the reverse of the parameter order: 5
        // levels and 42 balls give "A total of 42 balls have been collected after playing 5
        // levels" in the default text.
        text->SetText(Format(format, ballsCollected, levelsPlayed));
    }
    SetTextOf(txtDateTime, dateTimeString);
    Refresh();
}

void MenuResults::SetResult(int levelsPlayed, int ballsCollected, const std::string& dateTimeString) {
    // The Refresh inside this call runs before the submits below, so the rows take in this game at
    // the next Refresh, such as the one ShowMenu(true) makes.
    ShowWatchedResult(levelsPlayed, ballsCollected, dateTimeString);
    // Both boards reach the disk in one commit, so a game cut short between them is on both or on neither.
    PreferenceStore::Batch together(PreferenceStore::Current());
    for (const Ref<ScoreRudeRuru>* board : {&scoreRudeRuruByBallsCollected, &scoreRudeRuruByLevelsPlayed}) {
        if (ScoreRudeRuru* b = board->Get()) {
            b->Submit(0, levelsPlayed, ballsCollected, dateTimeString);
            b->Save();
        }
    }
}

void MenuResults::SetResultMessage(const std::string&) {}

void MenuResults::SetResultDateTime(const std::string& value) { SetTextOf(txtDateTime, value); }

void MenuResults::Refresh() {
    ScoreRudeRuru* board = scoreRudeRuruByBallsCollected.Get();
    if (!board) return;
    const Ref<Text>* rows[3][3] = {
        {&levelsPlayed_1stByBallsCollected, &ballsCollected_1stByBallsCollected, &dateTimeAchieved_1stByBallsCollected},
        {&levelsPlayed_2ndByBallsCollected, &ballsCollected_2ndByBallsCollected, &dateTimeAchieved_2ndByBallsCollected},
        {&levelsPlayed_3rdByBallsCollected, &ballsCollected_3rdByBallsCollected, &dateTimeAchieved_3rdByBallsCollected},
    };
    for (int rank = 1; rank <= 3; ++rank) {
        int levels = -1;
        int balls = -1;
        std::string dateTime;
        // The result of Check is not needed here: the three values are reset on each pass, so a
        // rank it does not fill shows dashes, not the previous row's figures.
        board->Check(0, rank, levels, balls, dateTime);
        const auto& row = rows[rank - 1];
        SetTextOf(*row[0], CountCell(levels));
        SetTextOf(*row[1], CountCell(balls));
        SetTextOf(*row[2], dateTime.empty() ? "---" : dateTime);
        const Ref<GameObject>* watch[3] = {&watch_1st, &watch_2nd, &watch_3rd};
        if (GameObject* button = watch[rank - 1]->Get()) {
            // The file is looked for again on each Refresh, so a replay that has been removed
            // loses its button at the next one.
            button->SetActive(!dateTime.empty() && FileExists(ReplayLibrary::FileFor(dateTime)));
        }
    }
}

void MenuResults::Watch(int rank) {
    const ScoreRudeRuru* board = scoreRudeRuruByBallsCollected.Get();
    int levels = -1;
    int balls = -1;
    std::string dateTime;
    // An absent board or a failed Check raises nothing, so listeners get a date only for a rank
    // the board answered.
    if (board && board->Check(0, rank, levels, balls, dateTime)) WatchRequested.Invoke(dateTime);
}

VEKT_COMPONENT(MenuResults) {
    t.Base<MenuUserInterface>()
        .Field("bannerResults", &MenuResults::bannerResults)
        .Field("scoreRudeRuruByBallsCollected", &MenuResults::scoreRudeRuruByBallsCollected)
        .Field("scoreRudeRuruByLevelsPlayed", &MenuResults::scoreRudeRuruByLevelsPlayed)
        .Field("txtResultMessage", &MenuResults::txtResultMessage)
        .Field("txtDateTime", &MenuResults::txtDateTime)
        .Field("levelsPlayed_1stByBallsCollected", &MenuResults::levelsPlayed_1stByBallsCollected)
        .Field("ballsCollected_1stByBallsCollected", &MenuResults::ballsCollected_1stByBallsCollected)
        .Field("dateTimeAchieved_1stByBallsCollected", &MenuResults::dateTimeAchieved_1stByBallsCollected)
        .Field("levelsPlayed_2ndByBallsCollected", &MenuResults::levelsPlayed_2ndByBallsCollected)
        .Field("ballsCollected_2ndByBallsCollected", &MenuResults::ballsCollected_2ndByBallsCollected)
        .Field("dateTimeAchieved_2ndByBallsCollected", &MenuResults::dateTimeAchieved_2ndByBallsCollected)
        .Field("levelsPlayed_3rdByBallsCollected", &MenuResults::levelsPlayed_3rdByBallsCollected)
        .Field("ballsCollected_3rdByBallsCollected", &MenuResults::ballsCollected_3rdByBallsCollected)
        .Field("dateTimeAchieved_3rdByBallsCollected", &MenuResults::dateTimeAchieved_3rdByBallsCollected)
        .Field("watch_1st", &MenuResults::watch_1st)
        .Field("watch_2nd", &MenuResults::watch_2nd)
        .Field("watch_3rd", &MenuResults::watch_3rd)
        .Method("Refresh", &MenuResults::Refresh)
        .Method("Watch", &MenuResults::Watch, 1);
}

}  // namespace vekt
