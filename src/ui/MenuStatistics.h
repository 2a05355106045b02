#pragma once

#include <string>
#include <vector>

#include "platform/time/ClockStop.h"
#include "ui/MenuUserInterface.h"

namespace vekt {

class BarChart;
class LifetimeStatistics;
class Text;

/// The lifetime figures, the best of each level template and a chart of the latest games' balls collected.
class MenuStatistics : public MenuUserInterface {
public:
    void ShowMenu(bool tgt = true) override;
    /// Writes the stored figures into the texts and the chart.
    void Refresh();

    Ref<LifetimeStatistics> statistics;
    /// Games, levels, perfect completions, balls dropped, balls collected, shakes used, bonuses taken, time played.
    std::vector<Ref<Text>> figureValues;
    std::vector<std::string> templateNameIDs;  ///< The level templates, in the rows' order.
    std::vector<Ref<Text>> templateNames;
    std::vector<Ref<Text>> templateMostCollected;
    std::vector<Ref<Text>> templateFastestPerfect;
    Ref<BarChart> chart;
    ClockStop clockStop;  ///< Held while the menu is shown.
};

}  // namespace vekt
