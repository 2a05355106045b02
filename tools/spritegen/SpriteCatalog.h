#pragma once

#include <vector>

#include "SpriteEntry.h"

namespace vekt::spritegen {

/// Every picture the tool draws, in the order the README lists them.
class SpriteCatalog {
  public:
    static const std::vector<SpriteEntry>& All();
};

}  // namespace vekt::spritegen
