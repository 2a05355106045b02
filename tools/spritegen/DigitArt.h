#pragma once

#include <vector>

#include "Shape.h"
#include "SpriteEntry.h"

namespace vekt::spritegen {

/// The ten digit pictures of the digit counters, built from round-capped strokes and arcs.
class DigitArt {
  public:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 144;

    static void Append(std::vector<SpriteEntry>& entries);

  private:
    /// The glyph of digit 0 to 9, centred in a kWidth x kHeight canvas.
    static Shape Glyph(int digit);
};

}  // namespace vekt::spritegen
