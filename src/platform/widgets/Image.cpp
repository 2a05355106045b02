/*
 * Turns a picture or a plain colour into triangles in a widget mesh. Build settles the rectangle,
 * texture and colour in a Surface, then draws the whole of it, a strip of it or a radial sweep.
 * All three take their vertices from Surface::At, which ties position and texture place to the
 * same fractions, so a partial fill cuts the picture off instead of squeezing it.
 */
#include "platform/widgets/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/FontLibrary.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/WidgetMesh.h"

namespace vekt {

namespace {

constexpr float kPi = 3.14159265358979f;

// Where a picture goes in the mesh: positions of a rectangle, and how its fractions map to texture places.
struct Surface {
    CanvasRect rect;
    WidgetTexture texture;
    bool textured = false;
    Vector2 whiteUv;
    Color color;

    // (fx, fy) are fractions of the rectangle from its bottom left.
    WidgetVertex At(float fx, float fy) const {
        const float u = textured ? fx : whiteUv.x;
        // Rows of a sprite run from the top down while fy runs up, so v is flipped: the bottom
        // edge, fy 0, gets v 1.
        const float v = textured ? 1.0f - fy : whiteUv.y;
        return {rect.min.x + fx * rect.width(), rect.min.y + fy * rect.height(), u, v, color.r, color.g, color.b,
                color.a};
    }
    void Part(WidgetMesh& mesh, float fx0, float fy0, float fx1, float fy1) const {
        const WidgetVertex bl = At(fx0, fy0);
        const WidgetVertex br = At(fx1, fy0);
        const WidgetVertex tr = At(fx1, fy1);
        const WidgetVertex tl = At(fx0, fy1);
        mesh.Triangle(texture, bl, br, tr);
        mesh.Triangle(texture, bl, tr, tl);
    }
};

// Shrinks one side about the centre and leaves the other as it is. A 200 by 100 rectangle with
// aspect 1 has the ratio 2, which is wider, so half.x becomes 50 and the result is 100 by 100.
CanvasRect FitKeepingAspect(const CanvasRect& r, float aspect) {
    if (aspect <= 0 || r.height() <= 0) return r;
    const Vector2 c = r.center();
    Vector2 half = r.size() * 0.5f;
    if (r.width() / r.height() > aspect) {
        half.x = half.y * aspect;
    } else {
        half.y = half.x / aspect;
    }
    return CanvasRect{c - half, c + half};
}

// A sweep from the top, as a fan of triangles out of the middle through the edge points it passes.
void RadialFill(WidgetMesh& mesh, const Surface& s, float amount, bool clockwise) {
    const float sweep = amount * 2.0f * kPi;
    // Pushes a direction out from the unit circle to the square around it by dividing by the
    // larger component, which is never zero. At 45 degrees clockwise this gives (1, 1), the top
    // right corner.
    auto edge = [&](float angle) {
        float dx = std::sin(angle) * (clockwise ? 1.0f : -1.0f);
        float dy = std::cos(angle);
        const float reach = std::max(std::fabs(dx), std::fabs(dy));
        dx /= reach;
        dy /= reach;
        return s.At((dx + 1.0f) * 0.5f, (dy + 1.0f) * 0.5f);
    };
    // The corners passed must be stops too, or a triangle would cut straight across them. Half a
    // turn gives 0, 45, 135 and 180 degrees, so three triangles.
    std::vector<float> stops{0.0f};
    for (int corner = 0; corner < 4; ++corner) {
        const float angle = (0.25f + 0.5f * static_cast<float>(corner)) * kPi;
        if (angle < sweep) stops.push_back(angle);
    }
    stops.push_back(sweep);
    const WidgetVertex middle = s.At(0.5f, 0.5f);
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        if (stops[i + 1] - stops[i] <= 0) continue;
        mesh.Triangle(s.texture, middle, edge(stops[i]), edge(stops[i + 1]));
    }
}

}  // namespace

void Image::Build(WidgetMesh& mesh) const {
    Surface s;
    s.rect = rectTransform()->ScreenRect();
    s.color = DrawColor();
    if (s.color.a <= 0) return;
    if (sprite && sprite->width > 0 && sprite->height > 0) {
        s.texture.sprite = sprite.get();
        s.textured = true;
        if (preserveAspect) {
            s.rect = FitKeepingAspect(s.rect, static_cast<float>(sprite->width) / static_cast<float>(sprite->height));
        }
    } else {
        // Without a sprite each vertex samples the atlas's white spot, so the colour shows
        // unchanged.
        s.texture.atlasPage = 0;
        s.whiteUv = FontLibrary::Instance().Atlas().WhiteUv();
    }
    const float amount = fill ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    if (amount <= 0) return;
    if (amount >= 1) return s.Part(mesh, 0, 0, 1, 1);
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == 0) return s.Part(mesh, 0, 0, amount, 1);
            // An amount of 0.25 draws from 0.75 to 1. An origin other than 0 takes this branch.
            return s.Part(mesh, 1 - amount, 0, 1, 1);
        case FillMethod::Vertical:
            if (fillOrigin == 0) return s.Part(mesh, 0, 0, 1, amount);
            return s.Part(mesh, 0, 1 - amount, 1, 1);
        case FillMethod::Radial360:
            return RadialFill(mesh, s, amount, fillClockwise);
    }
}

VEKT_COMPONENT(Image) {
    t.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("fill", &Image::fill)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
}

}  // namespace vekt
