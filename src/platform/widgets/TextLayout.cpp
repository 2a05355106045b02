#include "platform/widgets/TextLayout.h"

#include <algorithm>

#include "platform/widgets/Utf8.h"

namespace vekt {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Chinese and Japanese text may break between any two characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

void Measure(TextLayout::Line& line, FontLibrary& fonts, float fontSize) {
    line.width = 0;
    for (auto it = line.glyphs.rbegin(); it != line.glyphs.rend(); ++it) {
        if (IsSpace(it->codePoint)) continue;
        line.width = it->x + fonts.Advance(it->glyph) * fontSize;
        break;
    }
}

}  // namespace

TextLayout::TextLayout(std::string_view utf8, float fontSize, float maxWidth, bool wrap, float lineSpacing)
    : fontSize_(fontSize) {
    FontLibrary& fonts = FontLibrary::Instance();
    lineAdvance_ = fonts.LineHeight() * fontSize * lineSpacing;
    firstBaseline_ = fonts.Ascender() * fontSize;
    const bool wrapping = wrap && maxWidth > 0;

    Line line;
    float pen = 0;
    std::size_t breakAt = 0;  // glyphs before this index may end the line; 0 is none
    auto finish = [&] {
        Measure(line, fonts, fontSize);
        lines_.push_back(std::move(line));
        line = Line{};
        pen = 0;
        breakAt = 0;
    };
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            finish();
            continue;
        }
        const FontLibrary::Glyph glyph = fonts.Find(c == U'\t' ? U' ' : c);
        const float advance = fonts.Advance(glyph) * fontSize;
        if (BreaksAnywhere(c) && !line.glyphs.empty()) breakAt = line.glyphs.size();
        if (wrapping && !IsSpace(c) && !line.glyphs.empty() && pen + advance > maxWidth + 0.001f) {
            if (breakAt > 0) {
                std::vector<PlacedGlyph> rest(line.glyphs.begin() + static_cast<std::ptrdiff_t>(breakAt),
                                              line.glyphs.end());
                line.glyphs.resize(breakAt);
                finish();
                const float shift = rest.empty() ? 0 : rest.front().x;
                for (PlacedGlyph& g : rest) {
                    g.x -= shift;
                    if (BreaksAnywhere(g.codePoint) && !line.glyphs.empty()) breakAt = line.glyphs.size();
                    line.glyphs.push_back(g);
                    if (IsSpace(g.codePoint) || BreaksAnywhere(g.codePoint)) breakAt = line.glyphs.size();
                }
                if (!line.glyphs.empty()) {
                    pen = line.glyphs.back().x + fonts.Advance(line.glyphs.back().glyph) * fontSize;
                }
            } else {
                finish();
            }
        }
        line.glyphs.push_back(PlacedGlyph{glyph, c, pen});
        pen += advance;
        if (IsSpace(c) || BreaksAnywhere(c)) breakAt = line.glyphs.size();
    }
    finish();
}

float TextLayout::Height() const {
    if (lines_.empty()) return 0;
    const float lastLine = FontLibrary::Instance().LineHeight() * fontSize_;
    return lineAdvance_ * static_cast<float>(lines_.size() - 1) + lastLine;
}

float TextLayout::Width() const {
    float width = 0;
    for (const Line& line : lines_) width = std::max(width, line.width);
    return width;
}

}  // namespace vekt
