#pragma once

#include "platform/core/Vector2.h"

namespace vekt {

/// An axis-aligned rectangle in canvas units, origin at the bottom left of the canvas, Y up.
struct CanvasRect {
    Vector2 min;  ///< Bottom-left corner.
    Vector2 max;  ///< Top-right corner.

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    /// Edges included, so a press on the border of a button counts.
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const CanvasRect&) const = default;
};

}  // namespace vekt
