/*
 * Lays out text inside the widget's rectangle and draws it as one textured quad per visible glyph.
 * ResolvedFontSize picks the size first, then the layout breaks the lines, and Build places them
 * by the alignment. Layout works in canvas units and the canvas scale is applied only afterwards,
 * so the scale does not change where lines break. Lines repeats the same size and layout steps as
 * Build, so it reports the lines that are drawn.
 */
#include "platform/widgets/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/FontLibrary.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Utf8.h"
#include "platform/widgets/WidgetMesh.h"

namespace vekt {

namespace {

Vector2 AreaOf(const Text& text) {
    const RectTransform* rt = text.rectTransform();
    return rt ? rt->Size() : Vector2{0, 0};
}

TextLayout LayOut(const Text& text, int size, Vector2 area) {
    return TextLayout(text.text, static_cast<float>(size), area.x, text.wrap, text.lineSpacing);
}

// The small slack keeps rounding from rejecting text that exactly fills the area.
bool Fits(const TextLayout& layout, Vector2 area) {
    return layout.Height() <= area.y + 0.001f && layout.Width() <= area.x + 0.001f;
}

// Fractions of the free space left of a line and above the block.
float HorizontalShare(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft: case TextAlign::MiddleLeft: case TextAlign::LowerLeft: return 0.0f;
        case TextAlign::UpperCenter: case TextAlign::MiddleCenter: case TextAlign::LowerCenter: return 0.5f;
        default: return 1.0f;
    }
}

float VerticalShare(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft: case TextAlign::UpperCenter: case TextAlign::UpperRight: return 0.0f;
        case TextAlign::MiddleLeft: case TextAlign::MiddleCenter: case TextAlign::MiddleRight: return 0.5f;
        default: return 1.0f;
    }
}

}  // namespace

int Text::ResolvedFontSize() const {
    // A fixed size may come out as 0, for which Build draws nothing; best fit gives at least 1.
    if (!bestFit) return std::max(fontSize, 0);
    const Vector2 area = AreaOf(*this);
    int lo = std::max(minSize, 1);
    int hi = std::max(maxSize, lo);
    // The largest size that fits; the smallest when none does.
    while (lo < hi) {
        // Rounds up so that lo = mid always moves on; rounding down would loop for ever once hi is
        // lo + 1. With sizes 10 to 40 and 22 the largest that fits, it tries 25, 17, 21, 23 and
        // 22. The search relies on smaller sizes fitting whenever a larger one does.
        const int mid = (lo + hi + 1) / 2;
        if (Fits(LayOut(*this, mid, area), area)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

// Trailing spaces, tabs and ideographic spaces are dropped from each line, so a line of nothing
// else comes back empty.
std::vector<std::string> Text::Lines() const {
    const TextLayout layout = LayOut(*this, ResolvedFontSize(), AreaOf(*this));
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::vector<char32_t> cps;
        for (const auto& g : line.glyphs) cps.push_back(g.codePoint);
        while (!cps.empty() && (cps.back() == U' ' || cps.back() == U'\t' || cps.back() == 0x3000)) cps.pop_back();
        lines.push_back(EncodeUtf8(cps));
    }
    return lines;
}

void Text::Build(WidgetMesh& mesh) const {
    const Color c = DrawColor();
    if (text.empty() || c.a <= 0) return;
    const RectTransform* rt = rectTransform();
    const Canvas* canvas = rt->GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const CanvasRect area = rt->Rect();
    const int size = ResolvedFontSize();
    if (size <= 0) return;
    const TextLayout layout = LayOut(*this, size, area.size());

    FontLibrary& fonts = FontLibrary::Instance();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    // Glyphs are rasterised no larger than the limit, and enlarge makes up the rest: at twice the
    // limit each bitmap is drawn at double size. Below the limit enlarge is 1.
    const int rasterSize = std::min(pixelSize, FontLibrary::kMaxRasterSize);
    const float enlarge = static_cast<float>(pixelSize) / static_cast<float>(rasterSize);
    const float pageSize = static_cast<float>(GlyphAtlas::kPageSize);

    // With an area 100 high and text 40 high, middle alignment starts 30 below the top. Text too
    // tall makes the free space negative, so upper alignment spills out below, lower above and
    // middle evenly both ways.
    const float top = area.max.y - (area.height() - layout.Height()) * VerticalShare(alignment);
    float baseline = top - layout.FirstBaseline();
    for (const TextLayout::Line& line : layout.Lines()) {
        // Each line is aligned by its own width, so centred lines of different lengths start at
        // different places.
        const float left = area.min.x + (area.width() - line.width) * HorizontalShare(alignment);
        // Whole pixels for the pen's start and the baseline keep small text crisp.
        const float penX = std::round(left * scale);
        const float baseY = std::round(baseline * scale);
        for (const TextLayout::PlacedGlyph& g : line.glyphs) {
            const FontLibrary::Raster& r = fonts.Rasterise(g.glyph, rasterSize);
            // A glyph without a bitmap needs no quad, and skipping it shifts nothing, as each
            // position comes from the layout.
            if (r.slot.width == 0) continue;
            // The layout position is in canvas units and is scaled, but the bitmap's offsets are
            // already in raster pixels and need only enlarge.
            const float x0 = penX + std::round(g.x * scale) + static_cast<float>(r.left) * enlarge;
            const float y1 = baseY + static_cast<float>(r.top) * enlarge;
            const Vector2 p0{x0, y1 - static_cast<float>(r.slot.height) * enlarge};
            const Vector2 p1{x0 + static_cast<float>(r.slot.width) * enlarge, y1};
            const Vector2 uv0{static_cast<float>(r.slot.x) / pageSize, static_cast<float>(r.slot.y) / pageSize};
            const Vector2 uv1{static_cast<float>(r.slot.x + r.slot.width) / pageSize,
                              static_cast<float>(r.slot.y + r.slot.height) / pageSize};
            // The page goes with each quad, since glyphs of one text may lie on different atlas
            // pages.
            mesh.Quad(WidgetTexture{nullptr, r.slot.page}, p0, p1, uv0, uv1, c);
        }
        baseline -= layout.LineAdvance();
    }
}

VEKT_COMPONENT(Text) {
    t.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Method("SetText", &Text::SetText);
}

}  // namespace vekt
