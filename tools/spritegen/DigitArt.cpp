/*
 * Builds the digits 0 to 9 as unions of thick lines, arcs and loops, and registers one sprite
 * entry for each. Glyph coordinates are offsets from the canvas centre with y pointing down, so
 * -42 is the top and 42 the bottom of a centre line. Append's draw functions pass the finished
 * shape to GlyphStyle, which adds the shadow and rim.
 */
#include "DigitArt.h"

#include <string>

#include "GlyphStyle.h"

namespace vekt::spritegen {

namespace {

// Centre-line box of every glyph is 44 x 84 around the canvas centre; strokes add kStroke on each side.
constexpr float kStroke = 10.0f;
constexpr Vector2 kCentre{DigitArt::kWidth / 2.0f, DigitArt::kHeight / 2.0f};

Vector2 At(float x, float y) { return kCentre + Vector2(x, y); }

Shape Line(float x0, float y0, float x1, float y1) { return Shape::Segment(At(x0, y0), At(x1, y1), kStroke); }

// Angles start at the right and turn clockwise on screen, as y points down; an end above 360 lets
// an arc run on past the right-hand side.
Shape Bend(float cx, float cy, float r, float fromDeg, float toDeg) {
    return Shape::Arc(At(cx, cy), r, fromDeg, toDeg, kStroke);
}

Shape Loop(float cx, float cy, float r) { return Shape::Circle(At(cx, cy), r).Outline(kStroke); }

}  // namespace

Shape DigitArt::Glyph(int digit) {
    switch (digit) {
        case 0:
            return Shape::RoundedBox(kCentre, {22.0f, 42.0f}, 22.0f).Outline(kStroke);
        case 1:
            return Line(4, -42, 4, 42).Union(Line(4, -42, -15, -27));
        case 2:
            // The diagonal starts where the arc ends: 395 is 35 degrees, and 22 cos 35 = 18, -20 +
            // 22 sin 35 = -7.4.
            return Bend(0, -20, 22, 195, 395).Union(Line(18, -7.4f, -22, 42)).Union(Line(-22, 42, 22, 42));
        case 3:
            // Both arcs meet at (0, 0), the upper at 450 degrees and the lower at 270.
            return Bend(0, -21, 21, 200, 450).Union(Bend(0, 21, 21, 270, 520)).Union(Line(-6, 0, 0, 0));
        case 4:
            return Line(10, -42, 10, 42).Union(Line(10, -42, -22, 18)).Union(Line(-22, 18, 24, 18));
        case 5:
            // The short joining stroke ends at (-11.5, -2.9), the bowl's point at 240 degrees.
            return Line(22, -42, -18, -42)
                .Union(Line(-18, -42, -18, -2))
                .Union(Line(-18, -2, -11.5f, -2.9f))
                .Union(Bend(0, 17, 23, 240, 500));
        case 6:
            return Loop(0, 18, 22).Union(Line(12, -42, -19, 8));
        case 7:
            return Line(-22, -42, 22, -42).Union(Line(22, -42, -6, 42));
        case 8:
            return Loop(0, -23, 19).Union(Loop(0, 20, 22));
        default:
            // Nine is the six turned by half a circle, with each coordinate negated. Any value
            // outside 0 to 8 lands here.
            return Loop(0, -18, 22).Union(Line(-12, 42, 19, -8));
    }
}

void DigitArt::Append(std::vector<SpriteEntry>& entries) {
    for (int d = 0; d <= 9; ++d) {
        entries.push_back(
            {"digit_" + std::to_string(d) + ".png", kWidth, kHeight,
             "Digit " + std::to_string(d) + " of the digit counters; white so the image colour tints it",
             [d](Canvas& c) {
                 // The digit is captured by value, since the loop variable is gone by the time
                 // this can run.
                 const GlyphStyle style;
                 // The gradient spans 42 of centre line plus 10 of stroke either way.
                 style.Stamp(c, Glyph(d),
                             Paint::Vertical(Color::White(), Hex(0xDCE3F0), kCentre.y - 52, kCentre.y + 52));
             }});
    }
}

}  // namespace vekt::spritegen
