#pragma once

#include <vector>

#include "SpriteEntry.h"

namespace vekt::spritegen {

/// Buttons, toggles, the 9-slice frame and the bouncing size bar.
class ControlArt {
  public:
    static void Append(std::vector<SpriteEntry>& entries);
};

}  // namespace vekt::spritegen
