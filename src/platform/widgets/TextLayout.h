#pragma once

#include <string_view>
#include <vector>

#include "platform/widgets/FontLibrary.h"

namespace vekt {

/// A text broken into lines at a font size, in canvas units. Lines break at line feeds and, when wrapping, at
/// the last place before the width runs out where the line-breaking rules (LineBreaks) let a line end; a word
/// longer than the width is cut where it overflows.
class TextLayout {
public:
    struct PlacedGlyph {
        FontLibrary::Glyph glyph;
        char32_t codePoint = 0;
        float x = 0;  ///< Pen position from the line's start.
    };
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        float width = 0;  ///< Up to the end of the last glyph that is not a space.
    };

    /// maxWidth <= 0 or wrap off: lines break at line feeds only.
    TextLayout(std::string_view utf8, float fontSize, float maxWidth, bool wrap, float lineSpacing);

    const std::vector<Line>& Lines() const { return lines_; }
    float FontSize() const { return fontSize_; }
    float LineAdvance() const { return lineAdvance_; }
    /// Distance from the top of the block to the first baseline.
    float FirstBaseline() const { return firstBaseline_; }
    /// Height of the block of lines.
    float Height() const;
    /// Width of the widest line.
    float Width() const;

private:
    void LayOutParagraph(const std::vector<char32_t>& paragraph, float maxWidth, bool wrapping);

    std::vector<Line> lines_;
    float fontSize_ = 0;
    float lineAdvance_ = 0;
    float firstBaseline_ = 0;
};

}  // namespace vekt
