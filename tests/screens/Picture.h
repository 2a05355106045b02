#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/widgets/CanvasRect.h"

namespace vekt {

/// A screenshot read back from its PNG, looked up in screen pixels with the origin at the bottom left.
class Picture {
public:
    /// nullopt when the file is missing or not a picture.
    static std::optional<Picture> Read(const std::filesystem::path& path);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Red, green and blue from 0 to 1 at a pixel; x and y are clamped into the picture.
    void At(int x, int y, float rgb[3]) const;
    /// How many different colours the picture holds, counted at 5 bits a channel so smoothing noise is not
    /// counted.
    int DistinctColours() const;
    /// Share of the pixels inside a rectangle (screen pixels) for which pred holds on red, green and blue.
    float Share(const CanvasRect& rect, const std::function<bool(const float*)>& pred) const;

    /// Whether a caption's box holds both light and dark pixels: glyph strokes on their ground, whichever is the
    /// light one.
    bool ShowsLettering(const CanvasRect& box) const;
    /// Share of the pixels, sampled every fourth row and column, that differ clearly from another picture of the
    /// same size.
    float Changed(const Picture& other) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> rgba_;  ///< Rows top-down, as the file holds them.
};

}  // namespace vekt
