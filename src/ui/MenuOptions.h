#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/time/ClockStop.h"
#include "ui/MenuUserInterface.h"

namespace vekt {

class Image;
class Toggle;

/// The player's options: the bar's speed and four switches, each stored as soon as it is changed.
class MenuOptions : public MenuUserInterface {
public:
    void ShowMenu(bool tgt = true) override;

    /// 100, 75 or 50.
    void SetBarSpeed(int percent);
    void SetBarTick(bool on);
    void SetLargeText(bool on);
    void SetHighContrast(bool on);
    void SetReducedMotion(bool on);

    /// The speed buttons for 100 %, 75 % and 50 %; the chosen one is drawn in selectedColor, the others dimmed.
    std::vector<Ref<Image>> imgBarSpeeds;
    Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color unselectedColor{0.45f, 0.5f, 0.6f, 1.0f};
    Ref<Toggle> tglBarTick;
    Ref<Toggle> tglLargeText;
    Ref<Toggle> tglHighContrast;
    Ref<Toggle> tglReducedMotion;
    ClockStop clockStop;  ///< Held while the menu is shown.

private:
    /// Shows the stored options without storing them again.
    void ShowStored();
};

}  // namespace vekt
