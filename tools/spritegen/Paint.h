#pragma once

#include <functional>
#include <utility>

#include "platform/core/Color.h"
#include "platform/core/Mathf.h"
#include "platform/core/Vector2.h"

namespace vekt::spritegen {

/// The colour a fill takes at each point (straight, not premultiplied, alpha).
class Paint {
  public:
    using Source = std::function<Color(Vector2)>;

    explicit Paint(Source source) : source_(std::move(source)) {}
    Paint(Color solid) : source_([solid](Vector2) { return solid; }) {}  // a solid colour is a paint

    Color At(Vector2 p) const { return source_(p); }

    /// Blends from `top` at y0 to `bottom` at y1, clamped beyond.
    static Paint Vertical(Color top, Color bottom, float y0, float y1) {
        return Paint([=](Vector2 p) { return Color::Lerp(top, bottom, Mathf::InverseLerp(y0, y1, p.y)); });
    }
    /// Blends from `inner` at `centre` to `outer` at `radius` from it.
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer) {
        return Paint(
            [=](Vector2 p) { return Color::Lerp(inner, outer, Vector2::Distance(p, centre) / radius); });
    }

  private:
    Source source_;
};

}  // namespace vekt::spritegen
