#pragma once

namespace vekt {

/// One corner of a flat screen triangle, in drawable pixels (origin bottom left), with its texture place and
/// colour; the texel is multiplied by the colour.
struct FlatVertex {
    float x, y;
    float u, v;
    float r, g, b, a;
};

}  // namespace vekt
