#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Matrix4.h"
#include "platform/render/FlatVertex.h"

namespace vekt {

/// The sky of a view without a sun, as the 3D sky pass shades it, worked out on a grid over the screen for
/// the flat pass to draw: a frame of sky and interface alone then takes a single program.
class FlatSky {
public:
    /// Appends the grid's triangles, covering width by height pixels, for the white texture.
    static void Build(const Matrix4& inverseViewProjection, const Color& horizon, const Color& top, int width,
                      int height, std::vector<FlatVertex>& out);
};

}  // namespace vekt
