#pragma once

#include <vector>

#include "SpriteEntry.h"

namespace vekt::spritegen {

/// The 128 x 128 icons shown on buttons and beside toggles.
class IconArt {
  public:
    static constexpr int kSize = 128;

    static void Append(std::vector<SpriteEntry>& entries);
};

}  // namespace vekt::spritegen
