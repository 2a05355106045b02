/*
 * Paints the count-down track and ring, the star flash and the lamp glow, and registers them as
 * 256 x 256 sprite entries. The pictures share one centre, and the track and ring also share a
 * radius so that they line up when stacked. Glows are sized to fade out before the canvas edge,
 * which would otherwise cut them off visibly.
 */
#include "EffectArt.h"

#include "Palette.h"

namespace vekt::spritegen {

namespace {

constexpr Vector2 kMid{128.0f, 128.0f};
// Changing this moves the track and the ring together.
constexpr float kRingRadius = 100.0f;

void Track(Canvas& c) {
    const Shape ring = Shape::Circle(kMid, kRingRadius).Outline(15.0f);
    c.Fill(ring.Grown(2.0f), Palette::WithAlpha(Palette::ink, 0.7f));
    c.Fill(ring, Palette::WithAlpha(Palette::navyDeep, 0.8f));
    // 13.5 plus the line's own 1.5 comes to 15, so this line and the next sit just within the
    // band's two edges.
    c.Fill(Shape::Circle(kMid, kRingRadius + 13.5f).Outline(1.5f),
           Palette::WithAlpha(Palette::navyLine, 0.8f));
    c.Fill(Shape::Circle(kMid, kRingRadius - 13.5f).Outline(1.5f),
           Palette::WithAlpha(Palette::navyLine, 0.8f));
}

void Ring(Canvas& c) {
    // Narrower than the track's 15, leaving 4 pixels of track on either side.
    const Shape ring = Shape::Circle(kMid, kRingRadius).Outline(11.0f);
    // The light ends at 100 + 11 + 16 = 127, just inside the 128 from centre to edge.
    c.Glow(ring, 16.0f, Palette::WithAlpha(Palette::gold, 0.55f));
    // Runs from 128 - 100 to 128 + 100, the top and bottom of the ring's centre line.
    c.Fill(ring, Paint::Vertical(Palette::gold, Palette::orange, 28.0f, 228.0f));
    c.Fill(Shape::Circle(kMid, kRingRadius - 3.0f).Outline(2.0f), Palette::WithAlpha(Palette::cream, 0.75f));
}

void Star(Canvas& c) {
    c.Glow(Shape::Circle(kMid, 12.0f), 110.0f, Palette::WithAlpha(Palette::gold, 0.7f));
    c.Fill(Shape::Star(kMid, 4, 118.0f, 22.0f).Grown(1.0f),
           Paint::Radial(kMid, 118.0f, Palette::cream, Palette::WithAlpha(Palette::gold, 0.9f)));
    // A smaller four-pointed star turned by 45 degrees puts its points between the large ones.
    c.Fill(Shape::Star(kMid, 4, 70.0f, 14.0f).Rotated(45.0f, kMid),
           Paint::Radial(kMid, 66.0f, Color::White(), Palette::WithAlpha(Palette::cream, 0.6f)));
    // Painted last, so the white core covers the place where the stars cross.
    c.Glow(Shape::Circle(kMid, 10.0f), 18.0f, Color::White());
}

void Lamp(Canvas& c) {
    // A wide halo first, then a tight core over it; the halo fades out at 14 + 112 = 126.
    c.Glow(Shape::Circle(kMid, 14.0f), 112.0f, Palette::WithAlpha(Color::White(), 0.9f));
    c.Glow(Shape::Circle(kMid, 8.0f), 30.0f, Color::White());
}

}  // namespace

void EffectArt::Append(std::vector<SpriteEntry>& entries) {
    entries.push_back(
        {"countdown_track.png", 256, 256, "Dim ring behind the count-down to the next level", Track});
    entries.push_back({"countdown_ring.png", 256, 256,
                       "Glowing count-down ring, drawn over the track (suits a radial fill)", Ring});
    entries.push_back(
        {"star_flash.png", 256, 256, "Sparkle flashed when a ball is collected or a bonus credited", Star});
    entries.push_back(
        {"lamp_glow.png", 256, 256, "White glow behind the status lamp; tint it with the lamp colour", Lamp});
}

}  // namespace vekt::spritegen
