#pragma once

#include <string>
#include <vector>

#include "platform/scene/EnumNames.h"
#include "platform/widgets/Graphic.h"

namespace vekt {

/// Where text sits in its rectangle.
enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                       LowerCenter, LowerRight };
VEKT_ENUM_NAMES(TextAlign, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                "LowerLeft", "LowerCenter", "LowerRight");

/// UTF-8 text in a widget's rectangle. Latin from DejaVu Sans; any glyph it lacks (Chinese, Japanese) comes from
/// Droid Sans Fallback. Sizes are in canvas units. enabled is whether it is drawn.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 48;
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;          ///< Breaks lines at the rectangle's width (between words, or anywhere in CJK).
    bool bestFit = false;      ///< Shrinks the size (down to minSize, up to maxSize) until the text fits.
    int minSize = 10;
    int maxSize = 300;
    float lineSpacing = 1.0f;  ///< Multiplies the font's line height.

    Text() { raycastTarget = false; }

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }

    /// The font size actually used after best fit, in canvas units.
    int ResolvedFontSize() const;
    /// The lines the text breaks into at the current rectangle, as UTF-8 without trailing spaces.
    std::vector<std::string> Lines() const;

    void Build(WidgetMesh& mesh) const override;
};

}  // namespace vekt
