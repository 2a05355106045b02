/*
 * Fills a statistics panel from the lifetime store when it opens. ShowMenu acts only on a change
 * of visibility: it refreshes the texts, then holds the clock until closing. Refresh reloads the
 * store and writes the totals, one row per template ID and the chart. SetTextAt skips an index
 * past the end of a list or an unbound text, so a shorter list just leaves figures out.
 */
#include "ui/MenuStatistics.h"

#include "platform/core/TextFormat.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Text.h"
#include "records/LifetimeStatistics.h"
#include "ui/BarChart.h"
#include "ui/LocalizedFormat.h"

namespace vekt {

namespace {

void SetTextAt(const std::vector<Ref<Text>>& texts, std::size_t i, const std::string& value) {
    if (i < texts.size()) {
        if (Text* text = texts[i].Get()) text->SetText(value);
    }
}

// Drops the fraction and splits the whole seconds: 3725.9 becomes 3725, which gives 1 hour, 62 %
// 60 = 2 minutes and 5 seconds, "1:02:05".
std::string Duration(double seconds) {
    const int whole = static_cast<int>(seconds);
    return Format("{0}:{1:D2}:{2:D2}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace

void MenuStatistics::ShowMenu(bool tgt) {
    if (tgt == IsShown()) return;
    MenuUserInterface::ShowMenu(tgt);
    if (tgt) {
        Refresh();
        clockStop.Take();
    } else {
        clockStop.Release();
    }
}

void MenuStatistics::Refresh() {
    LifetimeStatistics* stats = statistics.Get();
    if (!stats) return;
    // Another game may have been counted since this scene read the store.
    stats->Load();
    const GameTally& t = stats->Totals();
    // The order must match figureValues. The play time follows at index 7, right after these
    // seven, so a figure added here moves it along.
    const int figures[] = {stats->Games(),   t.levels,      t.perfectCompletions, t.ballsDropped,
                           t.ballsCollected, t.shakesUsed,  t.bonusesTaken};
    for (std::size_t i = 0; i < std::size(figures); ++i) SetTextAt(figureValues, i, std::to_string(figures[i]));
    SetTextAt(figureValues, std::size(figures), Duration(t.secondsPlayed));
    const std::string secondsFormat = LocalizedFormat("STATS_SECONDS_FORMAT", "{0:F1} s");
    for (std::size_t i = 0; i < templateNameIDs.size(); ++i) {
        const std::string& id = templateNameIDs[i];
        SetTextAt(templateNames, i, LocalizedFormat(id, id));
        const auto it = t.templates.find(id);
        // A template without a tally gets a default TemplateBest; a negative best is shown as
        // "---".
        const GameTally::TemplateBest best = it == t.templates.end() ? GameTally::TemplateBest{} : it->second;
        SetTextAt(templateMostCollected, i, best.mostCollected < 0 ? "---" : std::to_string(best.mostCollected));
        // The best time is kept in milliseconds: 12340 is 12.34 seconds, "12.3 s" in the default
        // format.
        SetTextAt(templateFastestPerfect, i,
                  best.fastestPerfectMs < 0 ? "---" : Format(secondsFormat, best.fastestPerfectMs / 1000.0));
    }
    if (BarChart* c = chart.Get()) c->SetValues(stats->LastGames());
}

VEKT_COMPONENT(MenuStatistics) {
    using M = MenuStatistics;
    t.Base<MenuUserInterface>()
        .Field("statistics", &M::statistics)
        .Field("figureValues", &M::figureValues)
        .Field("templateNameIDs", &M::templateNameIDs)
        .Field("templateNames", &M::templateNames)
        .Field("templateMostCollected", &M::templateMostCollected)
        .Field("templateFastestPerfect", &M::templateFastestPerfect)
        .Field("chart", &M::chart)
        .Method("Refresh", &M::Refresh);
}

}  // namespace vekt
