/*
 * Paints a glyph in three layers, shadow, grown ink shape and the glyph itself, where the order
 * matters: each layer leaves just the border of the one below.
 */
#include "GlyphStyle.h"

namespace vekt::spritegen {

void GlyphStyle::Stamp(Canvas& canvas, const Shape& glyph, float top, float bottom) const {
    Stamp(canvas, glyph, Paint::Vertical(Palette::cream, Palette::creamShade, top, bottom));
}

void GlyphStyle::Stamp(Canvas& canvas, const Shape& glyph, const Paint& paint) const {
    const Shape rimmed = glyph.Grown(rim);
    canvas.Shadow(rimmed, {0.0f, shadowDrop}, shadowSoftness, Palette::WithAlpha(Palette::ink, 0.55f));
    canvas.Fill(rimmed, Palette::ink);
    canvas.Fill(glyph, paint);
}

}  // namespace vekt::spritegen
