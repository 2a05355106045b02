/*
 * Registers the panel pictures and draws them by stacking fills of one rounded box and of shapes
 * derived from it. The order of fills matters, because later ones cover earlier ones: shadow
 * first, then the ink rim, the body and the thin lines. Panel works from the canvas size, while
 * HeaderBar and CounterPlate use fixed coordinates that must agree with the sizes given in Append.
 */
#include "PanelArt.h"

#include "Palette.h"

namespace vekt::spritegen {

namespace {

// A navy card with a soft drop shadow, an ink rim, a sheen on its top and a fine inner border.
void Panel(Canvas& c, float radius, float margin) {
    const float w = static_cast<float>(c.Width());
    const float h = static_cast<float>(c.Height());
    const Vector2 half{w / 2.0f - margin, h / 2.0f - margin};
    // Lifting the box by a quarter of the margin leaves more room below for the shadow. For the
    // 960 x 1280 menu panel with margin 28 the body runs from y 21 to 1245, so 21 px stay free
    // above and 35 below.
    const Vector2 centre{w / 2.0f, h / 2.0f - margin * 0.25f};
    const float top = centre.y - half.y;
    const Shape body = Shape::RoundedBox(centre, half, radius);

    c.Shadow(body, {0.0f, margin * 0.5f}, margin * 0.6f, Palette::WithAlpha(Palette::ink, 0.65f));
    // Grown by 3 px and filled before the body, which then covers all but a 3 px rim.
    c.Fill(body.Grown(3.0f), Palette::ink);
    c.Fill(body, Paint::Vertical(Palette::navy, Palette::navyDeep, top, top + 2.0f * half.y));
    c.Fill(body.Intersect(Shape::Above(top + radius * 2.5f)),
           Paint::Vertical(Palette::WithAlpha(Color::White(), 0.07f),
                           Palette::WithAlpha(Color::White(), 0.0f), top, top + radius * 2.5f));
    // Shrinking by the half width puts the band wholly inside the body, from its edge to 3 px in;
    // a plain Outline would straddle the edge and cover half of the ink rim.
    c.Fill(body.Grown(-1.5f).Outline(1.5f), Palette::WithAlpha(Palette::navyLine, 0.9f));
    c.Fill(body.Grown(-12.0f).Outline(1.5f), Palette::WithAlpha(Palette::navyLine, 0.45f));
}

void HeaderBar(Canvas& c) {
    // The upper corners lie above the picture, so only the lower ones show rounded.
    const Shape bar = Shape::RoundedBox({540.0f, 58.0f}, {537.0f, 120.0f}, 56.0f);
    c.Shadow(bar, {0.0f, 8.0f}, 10.0f, Palette::WithAlpha(Palette::ink, 0.6f));
    c.Fill(bar.Grown(3.0f), Palette::ink);
    c.Fill(bar, Paint::Vertical(Palette::navyLight, Palette::navy, 0.0f, 178.0f));
    // The amber line is outlined first and cut afterwards, so the cut at y 120 gets no line of its
    // own. What remains is the bottom stretch, the lower corners and 2 px of each side above them.
    c.Fill(bar.Grown(-10.0f).Outline(2.5f).Minus(Shape::Above(120.0f)), Palette::amber);
    c.Fill(bar.Grown(-1.5f).Outline(1.5f), Palette::WithAlpha(Palette::navyLine, 0.9f));
}

void CounterPlate(Canvas& c) {
    const Shape plate = Shape::RoundedBox({200.0f, 76.0f}, {190.0f, 66.0f}, 36.0f);
    c.Shadow(plate, {0.0f, 4.0f}, 6.0f, Palette::WithAlpha(Palette::ink, 0.4f));
    c.Fill(plate, Palette::WithAlpha(Palette::navyDeep, 0.78f));
    c.Fill(plate.Grown(-3.0f).Outline(1.5f), Palette::WithAlpha(Palette::navyLine, 0.8f));
}

}  // namespace

void PanelArt::Append(std::vector<SpriteEntry>& entries) {
    entries.push_back(
        {"panel_menu.png", 960, 1280,
         "Menu panel (game type, level choice, pause, about, controls, results, ready-to-start)",
         [](Canvas& c) { Panel(c, 56.0f, 28.0f); }});
    entries.push_back({"panel_dialog.png", 900, 640, "Yes/no dialog panel and the language menu",
                       [](Canvas& c) { Panel(c, 48.0f, 24.0f); }});
    entries.push_back({"panel_row.png", 880, 144, "Row of the records table and of the level list",
                       [](Canvas& c) { Panel(c, 36.0f, 12.0f); }});
    entries.push_back(
        {"header_bar.png", 1080, 200, "Bar across the top of the screen during play", HeaderBar});
    entries.push_back({"panel_counter.png", 400, 160,
                       "Translucent plate behind a group of in-play digit counters", CounterPlate});
}

}  // namespace vekt::spritegen
