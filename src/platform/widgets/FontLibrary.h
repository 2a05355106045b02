#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/widgets/GlyphAtlas.h"

namespace vekt {

/// The widget fonts: DejaVu Sans first, Droid Sans Fallback for any character it lacks (Chinese, Japanese),
/// loaded from assets/fonts on first use. Metrics need no GL; glyph pictures go into the atlas on demand.
class FontLibrary {
public:
    /// A glyph of one of the faces.
    struct Glyph {
        int face = 0;
        unsigned index = 0;
        bool operator==(const Glyph&) const = default;
    };
    /// A glyph's picture in the atlas at one pixel size, with its place relative to the pen on the baseline.
    struct Raster {
        GlyphAtlas::Slot slot;
        int left = 0;  ///< Pixels from the pen to the picture's left edge.
        int top = 0;   ///< Pixels from the baseline up to the picture's top edge.
    };

    static FontLibrary& Instance();
    ~FontLibrary();

    /// Whether at least one face loaded.
    bool HasFonts() const;
    /// The face that has the character, first face first; the first face's missing-glyph box when none has it.
    Glyph Find(char32_t codePoint);
    /// Advance width in ems (font-size units).
    float Advance(Glyph glyph);
    /// Line metrics of the first face, in ems.
    float Ascender() const { return ascender_; }
    float LineHeight() const { return lineHeight_; }

    /// Rasterises (once per size) into the atlas; pixel sizes are capped at kMaxRasterSize, draw larger ones scaled.
    const Raster& Rasterise(Glyph glyph, int pixelSize);
    static constexpr int kMaxRasterSize = 256;

    GlyphAtlas& Atlas() { return atlas_; }

private:
    FontLibrary();
    struct Faces;
    std::unique_ptr<Faces> faces_;
    float ascender_ = 0.93f;
    float lineHeight_ = 1.17f;
    std::unordered_map<char32_t, Glyph> found_;
    std::unordered_map<std::uint64_t, float> advances_;
    std::unordered_map<std::uint64_t, Raster> rasters_;
    GlyphAtlas atlas_;
};

}  // namespace vekt
