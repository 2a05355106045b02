#pragma once

#include "platform/time/ClockStop.h"
#include "ui/MenuUserInterface.h"

namespace vekt {

/// The about page; the game clock stands still while it is open.
class MenuAbout : public MenuUserInterface {
public:
    void ShowMenu(bool tgt = true) override;

    ClockStop clockStop;  ///< Held while the menu is shown.
};

}  // namespace vekt
