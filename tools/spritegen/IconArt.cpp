/*
 * Composes the menu and button icons from simple shapes on a 128 x 128 canvas and registers each
 * as a sprite entry. Helper functions either return a shape, for pictures made of one colour, or
 * paint straight onto the canvas where several colours are needed. Ink, Tinted and Ball stamp
 * through one shared GlyphStyle, so their shadow and rim match across the set. Each stamp covers
 * earlier ones, so the order of calls within a draw function decides what lies on top.
 */
#include "IconArt.h"

#include <cmath>
#include <string>

#include "GlyphStyle.h"
#include "Palette.h"
#include "platform/core/Mathf.h"

namespace vekt::spritegen {

namespace {

constexpr Vector2 kMid{IconArt::kSize / 2.0f, IconArt::kSize / 2.0f};
constexpr float kLine = 7.0f;

// Left at the style's defaults, including a rim of 4, which grows outwards; shapes need that much
// spare room at the canvas edge.
const GlyphStyle kStyle;

// For neutral icon parts. The gradient has fixed ends rather than the glyph's own, so parts at the
// same height get the same shade in different icons.
void Ink(Canvas& c, const Shape& glyph) { kStyle.Stamp(c, glyph, 12.0f, 116.0f); }

void Tinted(Canvas& c, const Shape& glyph, Color light, Color dark) {
    kStyle.Stamp(c, glyph, Paint::Vertical(light, dark, 16.0f, 112.0f));
}

// A glossy ball lit from the upper left.
Paint BallPaint(Vector2 centre, float radius) {
    // The highlight lies 0.53 radii from the centre. Pure amber is reached at t = 0.3, which is
    // 0.48 radii from the highlight, and orange takes over towards the far rim.
    const Vector2 light = centre + Vector2(-0.35f, -0.4f) * radius;
    return Paint([=](Vector2 p) {
        const float t = Vector2::Distance(p, light) / (radius * 1.6f);
        return t < 0.3f ? Color::Lerp(Palette::cream, Palette::amber, t / 0.3f)
                        : Color::Lerp(Palette::amber, Palette::orange, (t - 0.3f) / 0.7f);
    });
}

// Needs its own stamp because of its paint, so it cannot be merged into an Ink shape by a union.
void Ball(Canvas& c, Vector2 centre, float radius) {
    kStyle.Stamp(c, Shape::Circle(centre, radius), BallPaint(centre, radius));
}

Shape Slash() { return Shape::Segment({22.0f, 22.0f}, {106.0f, 106.0f}, kLine); }

// Call this after the icon it crosses out: the slash brings its own ink rim, which separates it
// from the picture below.
void Off(Canvas& c) { Tinted(c, Slash(), Hex(0xFF8A8D), Palette::coral); }

// Call this last, as the badge overlaps the icon. The plus is filled without a stamp, since a
// second rim and shadow would crowd the small disc.
void PlusBadge(Canvas& c) {
    const Vector2 at{96.0f, 34.0f};
    Tinted(c, Shape::Circle(at, 22.0f), Hex(0x8CF0B8), Palette::mint);
    c.Fill(Shape::Segment(at - Vector2(0, 11), at + Vector2(0, 11), 4.5f)
               .Union(Shape::Segment(at - Vector2(11, 0), at + Vector2(11, 0), 4.5f)),
           Palette::cream);
}

// The offset shifts the whole speaker sideways; the icon for sound off passes -4 to gain room for
// its cross. Growing the polygon by 3 also softens its corners.
Shape Speaker(float dx) {
    return Shape::Polygon(
               {{22 + dx, 52}, {40 + dx, 52}, {62 + dx, 32}, {62 + dx, 96}, {40 + dx, 76}, {22 + dx, 76}})
        .Grown(3.0f);
}

Shape Notes() {
    const Shape heads = Shape::Circle({40, 94}, 13).Union(Shape::Circle({90, 84}, 13));
    // Each stem lines up with the right side of its note head: 48.5 + 4.5 = 40 + 13 = 53, and 98.5
    // + 4.5 = 90 + 13 = 103. The beam's corners at 44 and 103 are the outer sides of the two
    // stems, so moving a head means moving all three.
    const Shape stems =
        Shape::Segment({48.5f, 92}, {48.5f, 32}, 4.5f).Union(Shape::Segment({98.5f, 82}, {98.5f, 22}, 4.5f));
    const Shape beam = Shape::Polygon({{44, 26}, {103, 14}, {103, 30}, {44, 42}}).Grown(1.5f);
    return heads.Union(stems).Union(beam);
}

Shape Phone() {
    const Shape body = Shape::RoundedBox(kMid, {22, 38}, 10);
    // The screen is a real hole in the glyph, so the ink rim grows into it from its edges.
    return body.Minus(Shape::RoundedBox({64, 60}, {14, 24}, 4)).Union(Shape::Circle({64, 93}, 3.5f));
}

Shape Buzz() {
    const std::vector<Vector2> left{{26, 38}, {16, 51}, {26, 64}, {16, 77}, {26, 90}};
    std::vector<Vector2> right;
    // Mirrors the left zigzag about the centre line x = 64, so 26 becomes 102 and 16 becomes 112.
    for (const Vector2& p : left) right.push_back({128.0f - p.x, p.y});
    return Shape::Polyline(left, 4.5f).Union(Shape::Polyline(right, 4.5f));
}

// The container, open at the top and tilted, with motion strokes either side.
Shape ShakeBox() {
    // The outline is closed at first; cutting off what lies above row 50 removes its top, and two
    // straight strokes then carry the walls on up to row 38. The tilt comes last so that it turns
    // the finished box as a whole.
    const Shape box = Shape::RoundedBox({64, 68}, {28, 26}, 14)
                          .Outline(6)
                          .Minus(Shape::Above(50))
                          .Union(Shape::Segment({36, 50}, {36, 38}, 6))
                          .Union(Shape::Segment({92, 50}, {92, 38}, 6))
                          .Rotated(-12.0f, {64, 68});
    // Added after the tilt, so the strokes stay level. They are centred on 180 and 0 degrees, left
    // and right of the box.
    const Shape motion = Shape::Arc({64, 68}, 54, 155, 205, 5).Union(Shape::Arc({64, 68}, 54, -25, 25, 5));
    return box.Union(motion);
}

// Draws the container with a ball in it; the scale and move let the bonus icon use a smaller
// version beside its badge.
void Shake(Canvas& c, float scale, Vector2 move) {
    const Vector2 pivot{64, 64};
    Ink(c, ShakeBox().Scaled(scale, pivot).Moved(move));
    // The ball is stamped apart from the box, so it must repeat the same transform about the same
    // pivot. With a scale of 0.78 and a move of (-10, 10), its centre (60, 76) lands at (50.88,
    // 83.36).
    const Vector2 ball = pivot + (Vector2(60, 76) - pivot) * scale + move;
    Ball(c, ball, 11.0f * scale);
}

Shape Globe() {
    const float r = 42.0f;
    // The curved meridians are the outline of a lens, the overlap of two circles of radius 50 set
    // 26 to either side. The lens is 24 wide each way and about 42.7 high, so its tips meet the
    // globe's edge at 42.
    const Shape lines = Shape::Circle(kMid - Vector2(26, 0), 50)
                            .Intersect(Shape::Circle(kMid + Vector2(26, 0), 50))
                            .Outline(4.0f)
                            .Union(Shape::Segment({64, 0}, {64, 128}, 4.0f))
                            .Union(Shape::Segment({0, 64}, {128, 64}, 4.0f))
                            .Union(Shape::Segment({0, 42}, {128, 42}, 4.0f))
                            .Union(Shape::Segment({0, 86}, {128, 86}, 4.0f));
    // The straight lines run across the full canvas and are trimmed to the disc here, which saves
    // working out where each one ends. The rim is added after the trim, or its outer half would be
    // cut away.
    return lines.Intersect(Shape::Circle(kMid, r)).Union(Shape::Circle(kMid, r).Outline(5.0f));
}

Shape Gamepad() {
    // The two circles hang below the rounded box as grips.
    const Shape body = Shape::RoundedBox({64, 62}, {46, 24}, 22)
                           .Union(Shape::Circle({34, 80}, 20))
                           .Union(Shape::Circle({94, 80}, 20));
    const Shape pad =
        Shape::RoundedBox({40, 64}, {14, 4.5f}, 2).Union(Shape::RoundedBox({40, 64}, {4.5f, 14}, 2));
    const Shape keys = Shape::Circle({84, 56}, 6.5f).Union(Shape::Circle({96, 70}, 6.5f));
    // The pad and keys are cut out rather than painted, so the icon stays a single shape with one
    // gradient.
    return body.Minus(pad).Minus(keys);
}

Shape ArrowHead(Vector2 at, Vector2 dir, float size) {
    // The direction turned by a quarter circle.
    const Vector2 side{-dir.y, dir.x};
    return Shape::Polygon(
               {at + dir * size, at + side * size * 0.9f - dir * 2.0f, at - side * size * 0.9f - dir * 2.0f})
        .Grown(2.0f);
}

Shape Restart() {
    const Vector2 centre{64, 68};
    const float r = 34.0f;
    // The arc below stops at 590, which is 230 degrees; the head sits 10 degrees further on, so
    // its base hides the end of the stroke.
    const float end = 240.0f * Mathf::Deg2Rad;
    const Vector2 tip = centre + Vector2(std::cos(end), std::sin(end)) * r;
    // The head points along the circle's tangent in the direction of growing angle, clockwise on
    // screen. The gap from its place at 240 round to 330 keeps it clear of the arc's start.
    return Shape::Arc(centre, r, 330, 590, kLine)
        .Union(ArrowHead(tip, {-std::sin(end), std::cos(end)}, 16.0f));
}

Shape Trophy() {
    const Shape cup =
        Shape::Polygon({{36, 24}, {92, 24}, {88, 54}, {74, 68}, {54, 68}, {40, 54}}).Grown(4.0f);
    // Half circles centred on the cup's upper corners, the left one facing left and the right one
    // facing right; their inner ends run into the cup.
    const Shape handles = Shape::Arc({36, 40}, 14, 90, 270, 5).Union(Shape::Arc({92, 40}, 14, -90, 90, 5));
    const Shape stand =
        Shape::RoundedBox({64, 82}, {7, 12}, 2).Union(Shape::RoundedBox({64, 100}, {26, 8}, 5));
    return cup.Union(handles).Union(stand);
}

// Adds the shared prefix, extension and square size, so callers give just the bare name.
void Add(std::vector<SpriteEntry>& entries, const std::string& name, const std::string& purpose,
         std::function<void(Canvas&)> draw) {
    entries.push_back({"icon_" + name + ".png", IconArt::kSize, IconArt::kSize, purpose, std::move(draw)});
}

}  // namespace

// Registers the icons without drawing them. The lambdas capture nothing and take their coordinates
// from the literals in their bodies.
void IconArt::Append(std::vector<SpriteEntry>& entries) {
    Add(entries, "chart", "Statistics menu: three columns on a base line", [](Canvas& c) {
        // The columns differ in height but share a foot: 78 + 22, 62 + 38 and 86 + 14 are each
        // 100, just above the base line.
        Ink(c, Shape::RoundedBox({40, 78}, {9, 22}, 3)
                   .Union(Shape::RoundedBox({64, 62}, {9, 38}, 3))
                   .Union(Shape::RoundedBox({88, 86}, {9, 14}, 3))
                   .Union(Shape::Segment({22, 106}, {106, 106}, 4.5f)));
    });
    Add(entries, "options", "Options menu: three sliders", [](Canvas& c) {
        Shape sliders = Shape::Segment({26, 38}, {102, 38}, 4.0f)
                            .Union(Shape::Segment({26, 64}, {102, 64}, 4.0f))
                            .Union(Shape::Segment({26, 90}, {102, 90}, 4.0f));
        Ink(c, sliders.Union(Shape::Circle({80, 38}, 11))
                   .Union(Shape::Circle({46, 64}, 11))
                   .Union(Shape::Circle({70, 90}, 11)));
    });
    Add(entries, "tick", "Bar tick option: a bar with tenth marks", [](Canvas& c) {
        Shape marks = Shape::RoundedBox({44, 64}, {10, 44}, 5).Outline(4.0f);
        for (int k = 1; k < 5; ++k) {
            // The bar runs from 20 to 108, and 88 / 5 = 17.6, so the four marks at 37.6, 55.2,
            // 72.8 and 90.4 divide it into five equal parts.
            const float y = 20.0f + 17.6f * static_cast<float>(k);
            marks = marks.Union(Shape::Segment({64, y}, {78, y}, 3.5f));
        }
        Ink(c, marks.Union(Shape::Arc({80, 64}, 22, -40, 40, 4.5f)).Union(Shape::Arc({80, 64}, 36, -45, 45, 4.5f)));
    });
    Add(entries, "text_size", "Larger text option: a small and a large letter block", [](Canvas& c) {
        const Shape small = Shape::Polygon({{22, 98}, {36, 62}, {50, 98}}).Outline(3.5f);
        const Shape large = Shape::Polygon({{56, 104}, {80, 30}, {104, 104}}).Outline(5.0f);
        // The bar at row 80 turns the large triangle into a letter A; the small one goes without,
        // where a bar would fill up its narrow inside.
        Ink(c, small.Union(large).Union(Shape::Segment({67, 80}, {93, 80}, 4.5f)));
    });
    Add(entries, "contrast", "High-contrast option: a half-filled disc", [](Canvas& c) {
        // The outline keeps the full circle readable while the fill covers its upper half.
        Ink(c, Shape::Circle(kMid, 42).Outline(5.0f).Union(Shape::Circle(kMid, 42).Intersect(Shape::Above(64))));
    });
    Add(entries, "motion", "Reduced motion option: a ball with its trail cut short", [](Canvas& c) {
        Ball(c, {82, 64}, 24);
        // The strokes end at 44, short of the ball's left side at 82 - 24 = 58, which leaves room
        // for both ink rims.
        Ink(c, Shape::Segment({20, 50}, {44, 50}, 4.5f).Union(Shape::Segment({28, 78}, {44, 78}, 4.5f)));
    });
    Add(entries, "drop", "Drop button: a ball with a downward chevron", [](Canvas& c) {
        Ball(c, {64, 42}, 26);
        Ink(c, Shape::Polyline({{42, 86}, {64, 106}, {86, 86}}, kLine));
    });
    Add(entries, "shake", "Shake button: a tilted container with motion strokes",
        [](Canvas& c) { Shake(c, 1.0f, {}); });
    Add(entries, "pause", "Pause button", [](Canvas& c) {
        Ink(c, Shape::RoundedBox({44, 64}, {12, 34}, 7).Union(Shape::RoundedBox({84, 64}, {12, 34}, 7)));
    });
    Add(entries, "play", "Play, start and resume", [](Canvas& c) {
        Ink(c, Shape::Polygon({{48, 34}, {94, 64}, {48, 94}}).Grown(8.0f));
    });
    Add(entries, "sound_on", "Sound switch, on", [](Canvas& c) {
        Ink(c, Speaker(0)
                   .Union(Shape::Arc({62, 64}, 20, -45, 45, 5.5f))
                   .Union(Shape::Arc({62, 64}, 36, -50, 50, 5.5f)));
    });
    Add(entries, "sound_off", "Sound switch, off", [](Canvas& c) {
        Ink(c, Speaker(-4));
        // A small cross takes the place of the sound waves, so the full-size slash of the other
        // off icons is not needed here.
        Tinted(c, Shape::Segment({82, 50}, {108, 76}, 6).Union(Shape::Segment({108, 50}, {82, 76}, 6)),
               Hex(0xFF8A8D), Palette::coral);
    });
    Add(entries, "music_on", "Music switch, on", [](Canvas& c) { Ink(c, Notes()); });
    Add(entries, "music_off", "Music switch, off", [](Canvas& c) {
        // The notes go first so that the slash lies over them.
        Ink(c, Notes());
        Off(c);
    });
    Add(entries, "vibration_on", "Vibration switch, on", [](Canvas& c) { Ink(c, Phone().Union(Buzz())); });
    Add(entries, "vibration_off", "Vibration switch, off", [](Canvas& c) {
        Ink(c, Phone());
        Off(c);
    });
    Add(entries, "language", "Language choice and the clear-language toggle",
        [](Canvas& c) { Ink(c, Globe()); });
    Add(entries, "info", "About menu", [](Canvas& c) {
        Ink(c, Shape::Circle(kMid, 44)
                   .Outline(6)
                   .Union(Shape::Circle({64, 40}, 8))
                   .Union(Shape::Segment({64, 60}, {64, 90}, kLine)));
    });
    Add(entries, "controls", "Controls help menu", [](Canvas& c) { Ink(c, Gamepad()); });
    Add(entries, "quit", "Quit the game", [](Canvas& c) {
        // The arc leaves a gap from 235 to 305 degrees, centred on 270, which is straight up; the
        // vertical stroke passes through it.
        Ink(c, Shape::Arc({64, 68}, 36, 305, 595, kLine).Union(Shape::Segment({64, 22}, {64, 62}, kLine)));
    });
    Add(entries, "restart", "Restart: a new game", [](Canvas& c) { Ink(c, Restart()); });
    Add(entries, "yes", "Yes: confirm", [](Canvas& c) {
        Tinted(c, Shape::Polyline({{30, 66}, {52, 88}, {98, 40}}, 10), Hex(0x8CF0B8), Palette::mint);
    });
    Add(entries, "no", "No: decline", [](Canvas& c) {
        Tinted(c, Shape::Segment({38, 38}, {90, 90}, 10).Union(Shape::Segment({90, 38}, {38, 90}, 10)),
               Hex(0xFF8A8D), Palette::coral);
    });
    Add(entries, "bonus_balls", "Request bonus balls", [](Canvas& c) {
        // Set low and to the left, so that the badge at the upper right covers only part of the
        // ball.
        Ball(c, {54, 72}, 36);
        PlusBadge(c);
    });
    Add(entries, "bonus_shakes", "Request bonus shakes", [](Canvas& c) {
        Shake(c, 0.78f, {-10, 10});
        PlusBadge(c);
    });
    Add(entries, "trophy", "Records board", [](Canvas& c) {
        Tinted(c, Trophy(), Palette::gold, Palette::orange);
        // Filled without a rim, since the star lies wholly on the cup and should look like part of
        // it.
        c.Fill(Shape::Star({64, 43}, 5, 13, 5.5f), Palette::cream);
    });
    Add(entries, "back", "Back: close the menu", [](Canvas& c) {
        // Shaft and chevron are joined before stamping; stamped one by one, the second would draw
        // its rim across the first.
        Ink(c,
            Shape::Segment({38, 64}, {98, 64}, 9).Union(Shape::Polyline({{66, 34}, {36, 64}, {66, 94}}, 9)));
    });
}

}  // namespace vekt::spritegen
