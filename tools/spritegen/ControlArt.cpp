/*
 * Paints the buttons, toggles, panel frame and size bar, and registers each as a sprite entry
 * holding a file name, a canvas size, a description and a draw function. Append paints nothing
 * itself: the draw functions run when they are given a canvas. One Button routine serves all
 * button shapes and states, while the other pictures have a routine each with coordinates fixed to
 * their canvas size. Within a routine the order is back to front: shadow, dark rim, body, then
 * highlights.
 */
#include "ControlArt.h"

#include "GlyphStyle.h"
#include "Palette.h"

namespace vekt::spritegen {

namespace {

// The body runs from top to bottom colour; the lip colour is also what a pressed body is dimmed
// towards.
struct ButtonLook {
    Color top;
    Color bottom;
    Color lip;
};

constexpr ButtonLook kWarm{Palette::amber, Palette::orange, Palette::rust};
constexpr ButtonLook kCool{Hex(0x4FD6CB), Palette::teal, Palette::tealDark};
// How far the lip's centre lies below the resting body's centre, in pixels.
constexpr float kLipDepth = 10.0f;

// A raised pill: the body sits on a darker lip; pressed, it sinks onto the lip and darkens a little.
void Button(Canvas& c, Vector2 half, float radius, const ButtonLook& look, bool pressed) {
    const float cx = static_cast<float>(c.Width()) / 2.0f;
    // Leaves 6 pixels above the resting body, enough for the 2.5-pixel dark rim.
    const float restY = 6.0f + half.y;
    // A pressed body stops 2 pixels short of the lip, so a sliver still shows. For a half height
    // of 64 the body's centre goes from 70 to 78, with the lip's at 80.
    const float bodyY = pressed ? restY + kLipDepth - 2.0f : restY;
    const Shape body = Shape::RoundedBox({cx, bodyY}, half, radius);
    const Shape lip = Shape::RoundedBox({cx, restY + kLipDepth}, half, radius);
    // Shadow and rim are made from the union, so they follow the outer contour and draw no line
    // between body and lip.
    const Shape whole = body.Union(lip);

    // A pressed button sits lower, so its shadow is closer and tighter. At rest the wide button's
    // lip ends at 144, and 4 of offset plus 6 of softness reach 154 of the 160 rows.
    c.Shadow(whole, {0.0f, pressed ? 2.0f : 4.0f}, pressed ? 4.0f : 6.0f,
             Palette::WithAlpha(Palette::ink, 0.5f));
    // The grown shape is filled whole; the lip and body painted next leave just its border in
    // view.
    c.Fill(whole.Grown(2.5f), Palette::WithAlpha(Palette::ink, 0.85f));
    c.Fill(lip, look.lip);
    const float dim = pressed ? 0.18f : 0.0f;
    c.Fill(body, Paint::Vertical(Color::Lerp(look.top, look.lip, dim),
                                 Color::Lerp(look.bottom, look.lip, dim), bodyY - half.y, bodyY + half.y));
    // Gloss on the upper half and a bright rim along the top edge.
    c.Fill(body.Grown(-6.0f).Intersect(Shape::Above(bodyY - 2.0f)),
           Paint::Vertical(Palette::WithAlpha(Color::White(), pressed ? 0.12f : 0.3f),
                           Palette::WithAlpha(Color::White(), 0.04f), bodyY - half.y, bodyY));
    // Clipped to the top 0.8 radii of the body, so the light fades out of sight along the rounded
    // corners. For the wide button at rest that is rows 6 to 44.4.
    c.Fill(body.Grown(-2.5f).Outline(1.5f).Intersect(Shape::Above(bodyY - half.y + radius * 0.8f)),
           Palette::WithAlpha(Palette::cream, pressed ? 0.3f : 0.6f));
}

void ToggleBox(Canvas& c) {
    // Centred 2 pixels above the middle of the 96-pixel canvas, which leaves more room below for
    // the shadow.
    const Shape box = Shape::RoundedBox({48.0f, 46.0f}, {38.0f, 38.0f}, 16.0f);
    c.Shadow(box, {0.0f, 3.0f}, 4.0f, Palette::WithAlpha(Palette::ink, 0.5f));
    c.Fill(box.Grown(2.5f), Palette::ink);
    // Dark at the top and lighter below, the reverse of a raised button, so the box reads as
    // sunken.
    c.Fill(box, Paint::Vertical(Palette::navyDeep, Palette::navyLight, 8.0f, 84.0f));
    // An inset look: the upper inner edge in shade, the whole rim lit.
    c.Fill(box.Grown(-3.0f).Outline(3.0f).Intersect(Shape::Above(30.0f)),
           Palette::WithAlpha(Palette::ink, 0.5f));
    // Painted last so that the inner shade does not dull the rim line.
    c.Fill(box.Grown(-1.5f).Outline(1.5f), Palette::navyLine);
}

// Draws just the mark, placed in the same 96 x 96 space as ToggleBox so that the two pictures line
// up when stacked.
void ToggleCheck(Canvas& c) {
    GlyphStyle style;
    // A shallower drop than the style's default of 4, to suit the smaller picture.
    style.shadowDrop = 3.0f;
    style.Stamp(c, Shape::Polyline({{26.0f, 48.0f}, {42.0f, 64.0f}, {72.0f, 30.0f}}, 8.0f),
                Paint::Vertical(Hex(0x8CF0B8), Palette::mint, 24.0f, 72.0f));
}

// The corner curves end 2 + 36 = 38 pixels from the canvas edge, inside the 44-pixel slice border,
// so stretching affects only straight edges and the plain middle. Flat colours matter for the same
// reason: a gradient or shadow would stretch unevenly.
void Frame(Canvas& c) {
    const Shape box = Shape::RoundedBox({64.0f, 64.0f}, {62.0f, 62.0f}, 36.0f);
    c.Fill(box, Palette::ink);
    c.Fill(box.Grown(-3.0f), Palette::navy);
    c.Fill(box.Grown(-6.0f).Outline(2.0f), Palette::navyLine);
}

void BarFrame(Canvas& c) {
    // The body ends at row 632, and the shadow's offset of 4 plus softness of 4 brings it to
    // exactly 640, the canvas height.
    const Shape body = Shape::RoundedBox({56.0f, 318.0f}, {52.0f, 314.0f}, 44.0f);
    // Spans 20 to 92 across and 20 to 620 down. BarFill's 72 x 600 canvas relies on this, so
    // change both together, along with the description in Append.
    const Shape slot = Shape::RoundedBox({56.0f, 320.0f}, {36.0f, 300.0f}, 32.0f);
    c.Shadow(body, {0.0f, 4.0f}, 4.0f, Palette::WithAlpha(Palette::ink, 0.6f));
    c.Fill(body.Grown(2.0f), Palette::ink);
    c.Fill(body, Paint::Vertical(Palette::navyLight, Palette::navy, 0.0f, 640.0f));
    c.Fill(body.Grown(-2.0f).Outline(1.5f), Palette::navyLine);
    c.Fill(slot, Palette::ink);
    // The slot is recessed: a shadow falls from its top edge.
    c.Fill(slot.Intersect(Shape::Above(80.0f)),
           Paint::Vertical(Palette::WithAlpha(Color::Black(), 0.6f), Palette::WithAlpha(Color::Black(), 0.0f),
                           20.0f, 80.0f));
    c.Fill(slot.Outline(1.5f), Palette::WithAlpha(Palette::navyLine, 0.7f));
}

void BarFill(Canvas& c) {
    // Stays 3 pixels inside its canvas on each side, so some of the dark slot remains visible
    // around the fill.
    const Shape fill = Shape::RoundedBox({36.0f, 300.0f}, {33.0f, 297.0f}, 30.0f);
    // Big sizes at the top in coral, small ones at the bottom in mint.
    const Paint heat([](Vector2 p) {
        // Two blends meet at amber in the middle: row 150 is halfway from coral to amber, row 450
        // halfway from amber to mint.
        const float t = p.y / 600.0f;
        return t < 0.5f ? Color::Lerp(Palette::coral, Palette::amber, t * 2.0f)
                        : Color::Lerp(Palette::amber, Palette::mint, (t - 0.5f) * 2.0f);
    });
    c.Fill(fill, heat);
    // A narrow light streak left of the centre makes the bar look rounded.
    c.Fill(Shape::RoundedBox({24.0f, 300.0f}, {7.0f, 276.0f}, 7.0f),
           Palette::WithAlpha(Color::White(), 0.28f));
    c.Fill(fill.Grown(-1.0f).Outline(1.0f), Palette::WithAlpha(Color::White(), 0.35f));
}

}  // namespace

// Each normal and pressed pair must share its size, radius and look, so that swapping the pictures
// moves only the body.
void ControlArt::Append(std::vector<SpriteEntry>& entries) {
    // Half extents, not full sizes: the wide button is 488 x 128. The lambdas copy them, because
    // they can run after this function has returned.
    const Vector2 wide{244.0f, 64.0f};
    const Vector2 square{72.0f, 64.0f};
    // Equal to the corner radius of 96 passed below, which turns the box into a circle.
    const Vector2 round{96.0f, 96.0f};
    entries.push_back({"button_wide_normal.png", 512, 160, "Wide primary button (menus, dialog yes), at rest",
                       [=](Canvas& c) { Button(c, wide, 48.0f, kWarm, false); }});
    entries.push_back({"button_wide_pressed.png", 512, 160, "Wide primary button, pressed",
                       [=](Canvas& c) { Button(c, wide, 48.0f, kWarm, true); }});
    entries.push_back({"button_wide_alt_normal.png", 512, 160,
                       "Wide secondary button (dialog no, back), at rest",
                       [=](Canvas& c) { Button(c, wide, 48.0f, kCool, false); }});
    entries.push_back({"button_wide_alt_pressed.png", 512, 160, "Wide secondary button, pressed",
                       [=](Canvas& c) { Button(c, wide, 48.0f, kCool, true); }});
    entries.push_back({"button_square_normal.png", 160, 160,
                       "Square icon button (pause, bonus requests), at rest",
                       [=](Canvas& c) { Button(c, square, 40.0f, kWarm, false); }});
    entries.push_back({"button_square_pressed.png", 160, 160, "Square icon button, pressed",
                       [=](Canvas& c) { Button(c, square, 40.0f, kWarm, true); }});
    entries.push_back({"button_round_normal.png", 224, 224, "Round hold button for drop and shake, at rest",
                       [=](Canvas& c) { Button(c, round, 96.0f, kWarm, false); }});
    entries.push_back({"button_round_pressed.png", 224, 224, "Round hold button, pressed",
                       [=](Canvas& c) { Button(c, round, 96.0f, kWarm, true); }});
    entries.push_back(
        {"toggle_background.png", 96, 96, "Toggle box (sound, music, vibration, clear language)", ToggleBox});
    entries.push_back({"toggle_checkmark.png", 96, 96,
                       "Toggle check mark, drawn over toggle_background when on", ToggleCheck});
    entries.push_back({"frame_rounded.png", 128, 128,
                       "9-slice rounded frame (slice borders 44 px on every side) for panels of any size",
                       Frame});
    entries.push_back({"bar_frame.png", 112, 640,
                       "Frame of the bouncing size bar; its slot is 72 x 600 at (20, 20)", BarFrame});
    entries.push_back({"bar_fill.png", 72, 600,
                       "Fill of the bouncing size bar, filled from the bottom; fits the frame's slot",
                       BarFill});
}

}  // namespace vekt::spritegen
