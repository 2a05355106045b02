/*
 * Draws the desktop icon from vector shapes and writes it as a set of PNG files. The layout is
 * fixed in 128-unit coordinates, and each shape, gradient end and blur is multiplied by one scale,
 * so every size is drawn afresh and no picture is resampled. Draw paints from back to front, and
 * WriteTheme calls it once per size.
 */
#include "AppIcon.h"

#include <cstdio>
#include <string>
#include <system_error>

#include <stb/stb_image_write.h>

#include "Palette.h"

namespace vekt::spritegen {

namespace {

// The icon is laid out on a 128-unit tile and scaled to the size asked for.
constexpr float kUnits = 128.0f;

// Scales about the origin, so layout units turn directly into pixels.
Shape Fit(const Shape& shape, float scale) { return shape.Scaled(scale, {0.0f, 0.0f}); }

// The colour depends on the distance from a highlight up and left of the centre. That point is
// 0.53 radii out, so the far rim is 1.53 radii away and t ends at about 0.96, just short of the
// pure edge colour.
Paint Glossy(Vector2 centre, float radius, Color light, Color body, Color edge) {
    const Vector2 highlight = centre + Vector2(-0.35f, -0.4f) * radius;
    return Paint([=](Vector2 p) {
        const float t = Vector2::Distance(p, highlight) / (radius * 1.6f);
        return t < 0.3f ? Color::Lerp(light, body, t / 0.3f) : Color::Lerp(body, edge, (t - 0.3f) / 0.7f);
    });
}

void Ball(Canvas& c, float s, Vector2 centre, float radius, Color body, Color edge) {
    c.Shadow(Fit(Shape::Circle(centre, radius), s), Vector2(0.0f, 2.0f) * s, 2.0f * s, Palette::WithAlpha(Palette::ink, 0.6f));
    // Fit scales only the shape; the paint works in pixels, so its centre and radius need the
    // scale as well.
    c.Fill(Fit(Shape::Circle(centre, radius), s), Glossy(centre * s, radius * s, Palette::cream, body, edge));
}

}  // namespace

Canvas AppIcon::Draw(int size) {
    Canvas c(size, size);
    const float s = static_cast<float>(size) / kUnits;
    const Shape tile = Shape::RoundedBox({64.0f, 64.0f}, {60.0f, 60.0f}, 22.0f);
    // The gradient ends are the tile's own top and bottom, 64 - 60 and 64 + 60.
    c.Fill(Fit(tile, s), Paint::Vertical(Palette::navyLight, Palette::navyDeep, 4.0f * s, 124.0f * s));
    c.Fill(Fit(tile.Outline(1.5f), s), Palette::navyLine);

    // The container: an open cup whose walls lean out, with three balls already caught.
    const Shape cup = Shape::Polyline({{26.0f, 62.0f}, {36.0f, 104.0f}, {92.0f, 104.0f}, {102.0f, 62.0f}}, 6.0f);
    Ball(c, s, {50.0f, 90.0f}, 11.0f, Palette::teal, Palette::tealDark);
    Ball(c, s, {76.0f, 91.0f}, 10.0f, Palette::mint, Palette::tealDark);
    Ball(c, s, {63.0f, 72.0f}, 9.0f, Palette::coral, Palette::rust);
    // The cup comes after the three balls so that its walls and shadow fall over them.
    c.Shadow(Fit(cup, s), Vector2(0.0f, 2.0f) * s, 2.0f * s, Palette::WithAlpha(Palette::ink, 0.7f));
    c.Fill(Fit(cup, s), Paint::Vertical(Palette::cream, Palette::creamShade, 56.0f * s, 110.0f * s));

    // The ball being dropped, above the cup's mouth.
    Ball(c, s, {64.0f, 32.0f}, 15.0f, Palette::amber, Palette::orange);
    return c;
}

bool AppIcon::WriteTheme(const std::filesystem::path& folder) {
    for (const int size : kSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = folder / name / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::string path = (dir / "vekt.png").string();
        const auto rgba = Draw(size).ToRgba8();
        // Either a failed folder or a failed encode ends the run, and sizes already written stay
        // on disk.
        if (ec || stbi_write_png(path.c_str(), size, size, 4, rgba.data(), size * 4) == 0) {
            std::fprintf(stderr, "vekt-spritegen: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace vekt::spritegen
