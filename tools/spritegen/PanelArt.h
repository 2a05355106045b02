#pragma once

#include <vector>

#include "SpriteEntry.h"

namespace vekt::spritegen {

/// The menu and dialog panels, the header bar and the plate behind the in-play counters.
class PanelArt {
  public:
    static void Append(std::vector<SpriteEntry>& entries);
};

}  // namespace vekt::spritegen
