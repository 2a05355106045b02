#pragma once

#include "Canvas.h"
#include "Palette.h"

namespace vekt::spritegen {

/// The look shared by digits and icons: a soft drop shadow, a dark ink rim, then the glyph itself, so a glyph
/// reads on the navy panels, on the warm buttons and over the 3D playfield alike.
struct GlyphStyle {
    float rim = 4.0f;
    float shadowDrop = 4.0f;
    float shadowSoftness = 5.0f;

    /// Stamps the glyph with a cream gradient running from `top` to `bottom`.
    void Stamp(Canvas& canvas, const Shape& glyph, float top, float bottom) const;
    /// Stamps the glyph with the given paint.
    void Stamp(Canvas& canvas, const Shape& glyph, const Paint& paint) const;
};

}  // namespace vekt::spritegen
