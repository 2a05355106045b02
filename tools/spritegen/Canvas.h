#pragma once

#include <cstdint>
#include <vector>

#include "Paint.h"
#include "Shape.h"

namespace vekt::spritegen {

/// An RGBA picture that shapes are painted onto, front to back in call order.
class Canvas {
  public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Paints the shape with anti-aliased edges: pixels on an edge are supersampled 4x4.
    void Fill(const Shape& shape, const Paint& paint);
    /// A blurred copy of the shape, moved by `offset`, its edge fading over 2 x `softness` pixels.
    void Shadow(const Shape& shape, Vector2 offset, float softness, Color color);
    /// Light spreading `reach` pixels out from the shape's edge, full inside it.
    void Glow(const Shape& shape, float reach, Color color);

    /// 8-bit RGBA rows, top row first, straight alpha (as PNG stores it).
    std::vector<std::uint8_t> ToRgba8() const;

  private:
    void Blend(int x, int y, Color color, float coverage);

    int width_;
    int height_;
    std::vector<Color> premultiplied_;
};

}  // namespace vekt::spritegen
