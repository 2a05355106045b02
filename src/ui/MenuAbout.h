#pragma once

#include "ui/MenuUserInterface.h"

namespace vekt {

/// The about page; the game clock stands still while it is open.
class MenuAbout : public MenuUserInterface {
public:
    void ShowMenu(bool tgt = true) override;

    float originalTimeScale = -1.0f;  ///< Time scale found at the last opening; -1: none saved.
};

}  // namespace vekt
