#pragma once

#include <functional>
#include <vector>

#include "platform/core/Vector2.h"

namespace vekt::spritegen {

/// A 2D region given by its signed distance in pixels: negative inside, positive outside.
/// Canvas coordinates have their origin at the top left with Y pointing down; angles are in degrees and
/// turn from +X towards +Y, which is clockwise on screen.
class Shape {
  public:
    using Distance = std::function<float(Vector2)>;

    explicit Shape(Distance distance);

    float operator()(Vector2 p) const { return distance_(p); }

    static Shape Circle(Vector2 centre, float radius);
    /// A box of the given half size whose corners are rounded with `radius`.
    static Shape RoundedBox(Vector2 centre, Vector2 half, float radius);
    /// A stroke from a to b with round caps.
    static Shape Segment(Vector2 a, Vector2 b, float halfWidth);
    /// A chain of round-capped strokes through the points.
    static Shape Polyline(const std::vector<Vector2>& points, float halfWidth);
    /// A stroke along a circle from `fromDeg` to `toDeg` (toDeg > fromDeg), with round caps.
    static Shape Arc(Vector2 centre, float radius, float fromDeg, float toDeg, float halfWidth);
    /// A closed polygon, filled by the even-odd rule.
    static Shape Polygon(std::vector<Vector2> points);
    /// A star of `points` tips alternating between the two radii, the first tip straight up.
    static Shape Star(Vector2 centre, int points, float outerRadius, float innerRadius);
    /// Everything above the horizontal line at y.
    static Shape Above(float y);

    Shape Union(const Shape& other) const;
    Shape Minus(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    /// Grows the region outwards by `by` pixels (shrinks for negative values), rounding convex corners.
    Shape Grown(float by) const;
    /// The band of the given half width around the region's edge.
    Shape Outline(float halfWidth) const;
    Shape Moved(Vector2 by) const;
    Shape Rotated(float degrees, Vector2 pivot) const;
    Shape Scaled(float factor, Vector2 pivot) const;

  private:
    Distance distance_;
};

}  // namespace vekt::spritegen
