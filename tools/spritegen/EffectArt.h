#pragma once

#include <vector>

#include "SpriteEntry.h"

namespace vekt::spritegen {

/// Light and motion pictures: the count-down ring, the collection flash and the lamp glow.
class EffectArt {
  public:
    static void Append(std::vector<SpriteEntry>& entries);
};

}  // namespace vekt::spritegen
