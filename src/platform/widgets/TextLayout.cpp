/*
 * Turns UTF-8 text into lines of positioned glyphs. The constructor decodes the text, fixes the
 * vertical metrics and splits it at line feeds; LayOutParagraph then walks each paragraph with a
 * running pen and appends finished lines to lines_ in reading order. Measure sets a line's width
 * at the moment it is finished, and Height and Width only read what was stored. Glyph advances and
 * line metrics come from the shared FontLibrary and are scaled by the font size.
 */
#include "platform/widgets/TextLayout.h"

#include <algorithm>

#include "platform/widgets/LineBreaks.h"
#include "platform/widgets/Utf8.h"

namespace vekt {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Walks back from the line's end past spaces, so spaces hanging over the edge do not widen the
// line. An empty line, or one of spaces only, keeps width 0.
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

    // Starting with one paragraph means empty text still yields one empty line, and a text ending
    // in a line feed yields an empty last line.
    std::vector<std::vector<char32_t>> paragraphs(1);
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            paragraphs.emplace_back();
        } else {
            paragraphs.back().push_back(c);
        }
    }
    for (const std::vector<char32_t>& paragraph : paragraphs) LayOutParagraph(paragraph, maxWidth, wrapping);
}

void TextLayout::LayOutParagraph(const std::vector<char32_t>& paragraph, float maxWidth, bool wrapping) {
    FontLibrary& fonts = FontLibrary::Instance();
    const std::vector<bool> mayBreak = wrapping ? LineBreaks::Opportunities(paragraph) : std::vector<bool>();
    Line line;
    std::vector<bool> lineMayBreak;  // per glyph of the line: whether the line may end after it
    float pen = 0;
    const auto penAfter = [&](const PlacedGlyph& g) { return g.x + fonts.Advance(g.glyph) * fontSize_; };
    const auto finish = [&] {
        Measure(line, fonts, fontSize_);
        lines_.push_back(std::move(line));
        line = Line{};
        lineMayBreak.clear();
        pen = 0;
    };
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const char32_t c = paragraph[i];
        // A tab is drawn and advanced as a space, but the placed glyph keeps the tab as its code
        // point.
        const FontLibrary::Glyph glyph = fonts.Find(c == U'\t' ? U' ' : c);
        const float advance = fonts.Advance(glyph) * fontSize_;
        // Spaces may hang past the edge; anything else that overflows moves to a new line with the rest of
        // its word, or, in a word wider than the whole line, starts one where it overflows.
        while (wrapping && !IsSpace(c) && !line.glyphs.empty() && pen + advance > maxWidth + 0.001f) {
            // lineMayBreak runs parallel to line.glyphs. After the search breakAfter is the number
            // of glyphs that stay on this line, or 0 when no place in it allows a break.
            std::size_t breakAfter = lineMayBreak.size();
            while (breakAfter > 0 && !lineMayBreak[breakAfter - 1]) --breakAfter;
            if (breakAfter == 0) {
                // Cut inside the word, taking along the glyphs before a mark that may not start a line.
                breakAfter = line.glyphs.size();
                // With three glyphs placed and c a mark that may not start a line, breakAfter
                // drops from 3 to 2 and the third glyph moves down with the mark, if it may start
                // a line itself. Stopping at 1 leaves a glyph behind, so each cut makes progress.
                char32_t first = c;
                while (breakAfter > 1 && !LineBreaks::MayStartLine(first))
                    first = line.glyphs[--breakAfter].codePoint;
            }
            // Nothing needs carrying over: c starts the new, empty line, even if it alone is wider
            // than maxWidth.
            if (breakAfter == line.glyphs.size()) {
                finish();
                break;
            }
            std::vector<PlacedGlyph> rest(line.glyphs.begin() + static_cast<std::ptrdiff_t>(breakAfter),
                                          line.glyphs.end());
            std::vector<bool> restMayBreak(lineMayBreak.begin() + static_cast<std::ptrdiff_t>(breakAfter),
                                           lineMayBreak.end());
            line.glyphs.resize(breakAfter);
            finish();
            // The carried glyphs keep their spacing but start at 0: positions 30 and 42 become 0
            // and 12. The loop then tests again, since they and c may still be too wide together.
            const float shift = rest.front().x;
            for (PlacedGlyph& g : rest) g.x -= shift;
            line.glyphs = std::move(rest);
            lineMayBreak = std::move(restMayBreak);
            pen = penAfter(line.glyphs.back());
        }
        line.glyphs.push_back(PlacedGlyph{glyph, c, pen});
        // mayBreak is empty when not wrapping, so wrapping must be tested before indexing it.
        lineMayBreak.push_back(wrapping && mayBreak[i]);
        pen += advance;
    }
    // Also runs for an empty paragraph, which is how blank lines get their place.
    finish();
}

float TextLayout::Height() const {
    if (lines_.empty()) return 0;
    const float lastLine = FontLibrary::Instance().LineHeight() * fontSize_;
    // Line spacing applies between lines, not after the last: three lines of height 10 at spacing
    // 1.5 take 2 * 15 + 10 = 40.
    return lineAdvance_ * static_cast<float>(lines_.size() - 1) + lastLine;
}

float TextLayout::Width() const {
    float width = 0;
    for (const Line& line : lines_) width = std::max(width, line.width);
    return width;
}

}  // namespace vekt
