/*
 * Builds regions as functions that return a signed distance for a point. The factories make basic
 * shapes, and the combining methods wrap copies of their operands in a new function, so a result
 * does not depend on the shapes it came from. Asking a combined shape for a distance runs the
 * whole chain of wrapped functions. Moves, turns and scalings change the queried point, not the
 * shape.
 */
#include "Shape.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/core/Mathf.h"

namespace vekt::spritegen {

Shape::Shape(Distance distance) : distance_(std::move(distance)) {}

Shape Shape::Circle(Vector2 centre, float radius) {
    return Shape([=](Vector2 p) { return (p - centre).Magnitude() - radius; });
}

Shape Shape::RoundedBox(Vector2 centre, Vector2 half, float radius) {
    return Shape([=](Vector2 p) {
        // Measured from an inner box smaller by `radius` on each side, whose distance is then
        // reduced by `radius`. With half size (10, 5), radius 2 and a point 13 px right of the
        // centre, q is (5, -3), so the result is 5 - 2 = 3. `radius` should not exceed the smaller
        // half size.
        const float qx = std::fabs(p.x - centre.x) - half.x + radius;
        const float qy = std::fabs(p.y - centre.y) - half.y + radius;
        const float outside = Vector2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Magnitude();
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    });
}

Shape Shape::Segment(Vector2 a, Vector2 b, float halfWidth) {
    return Shape([=](Vector2 p) {
        const Vector2 ab = b - a;
        const float len2 = Vector2::Dot(ab, ab);
        // Clamping keeps the nearest point between a and b, which makes the round caps. Equal ends
        // take t = 0 and give a disc.
        const float t = len2 > 0.0f ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2) : 0.0f;
        return (p - (a + ab * t)).Magnitude() - halfWidth;
    });
}

Shape Shape::Polyline(const std::vector<Vector2>& points, float halfWidth) {
    assert(!points.empty());
    // Starting from a zero-length stroke lets a single point draw a dot.
    Shape line = Segment(points.front(), points.front(), halfWidth);
    for (std::size_t i = 1; i < points.size(); ++i)
        line = line.Union(Segment(points[i - 1], points[i], halfWidth));
    return line;
}

Shape Shape::Arc(Vector2 centre, float radius, float fromDeg, float toDeg, float halfWidth) {
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    const float start = fromDeg * Mathf::Deg2Rad;
    const float sweep = (toDeg - fromDeg) * Mathf::Deg2Rad;
    const Vector2 end0 = centre + Vector2(std::cos(start), std::sin(start)) * radius;
    const Vector2 end1 = centre + Vector2(std::cos(start + sweep), std::sin(start + sweep)) * radius;
    return Shape([=](Vector2 p) {
        const Vector2 d = p - centre;
        float along = std::fmod(std::atan2(d.y, d.x) - start, kTurn);
        // fmod keeps the sign of its input, so negative angles are brought into one turn. For an
        // arc from 300 to 420 degrees, a point at 10 gives -290, then 70, which lies within the
        // sweep of 120.
        if (along < 0.0f) along += kTurn;
        if (along <= sweep) return std::fabs(d.Magnitude() - radius) - halfWidth;
        return std::min((p - end0).Magnitude(), (p - end1).Magnitude()) - halfWidth;
    });
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    assert(points.size() >= 3);
    return Shape([points = std::move(points)](Vector2 p) {
        float best = Vector2::Dot(p - points[0], p - points[0]);
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 e = points[j] - points[i];
            const Vector2 w = p - points[i];
            const Vector2 b = w - e * Mathf::Clamp01(Vector2::Dot(w, e) / Vector2::Dot(e, e));
            best = std::min(best, Vector2::Dot(b, b));
            // An edge counts for heights from its lower end up to but not including its upper end,
            // so a corner where the outline passes on downwards is crossed once, not twice, and
            // level edges are skipped.
            const bool up = p.y >= points[i].y;
            const bool down = p.y < points[j].y;
            const bool left = e.x * w.y > e.y * w.x;
            if ((up && down && left) || (!up && !down && !left)) inside = !inside;
        }
        return (inside ? -1.0f : 1.0f) * std::sqrt(best);
    });
}

Shape Shape::Star(Vector2 centre, int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners are 180 / points degrees apart: for five tips, -90 (outer), -54 (inner), -18
        // (outer).
        const float angle =
            (-90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * Mathf::Deg2Rad;
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre + Vector2(std::cos(angle), std::sin(angle)) * r);
    }
    return Polygon(std::move(corners));
}

Shape Shape::Above(float y) {
    return Shape([=](Vector2 p) { return p.y - y; });
}

Shape Shape::Union(const Shape& other) const {
    return Shape([a = *this, b = other](Vector2 p) { return std::min(a(p), b(p)); });
}

Shape Shape::Minus(const Shape& other) const {
    return Shape([a = *this, b = other](Vector2 p) { return std::max(a(p), -b(p)); });
}

Shape Shape::Intersect(const Shape& other) const {
    return Shape([a = *this, b = other](Vector2 p) { return std::max(a(p), b(p)); });
}

Shape Shape::Grown(float by) const {
    return Shape([a = *this, by](Vector2 p) { return a(p) - by; });
}

Shape Shape::Outline(float halfWidth) const {
    return Shape([a = *this, halfWidth](Vector2 p) { return std::fabs(a(p)) - halfWidth; });
}

Shape Shape::Moved(Vector2 by) const {
    return Shape([a = *this, by](Vector2 p) { return a(p - by); });
}

Shape Shape::Rotated(float degrees, Vector2 pivot) const {
    const float c = std::cos(-degrees * Mathf::Deg2Rad);
    const float s = std::sin(-degrees * Mathf::Deg2Rad);
    return Shape([a = *this, c, s, pivot](Vector2 p) {
        // Turns the point backwards about the pivot, which turns the shape forwards.
        const Vector2 d = p - pivot;
        return a(pivot + Vector2(d.x * c - d.y * s, d.x * s + d.y * c));
    });
}

Shape Shape::Scaled(float factor, Vector2 pivot) const {
    // Multiplying by `factor` restores pixel distances: a circle of radius 10 scaled by 2 gives
    // (30 / 2 - 10) * 2 = 10 at 30 px from its centre. `factor` must be positive.
    return Shape([a = *this, factor, pivot](Vector2 p) { return a(pivot + (p - pivot) / factor) * factor; });
}

}  // namespace vekt::spritegen
