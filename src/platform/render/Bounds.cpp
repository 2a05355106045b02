#include "platform/render/Bounds.h"

#include <cmath>

namespace vekt {

Bounds Bounds::Transformed(const Matrix4& m) const {
    // The new half sizes are the old ones through the absolute values of the linear part.
    Bounds out;
    out.center = TransformPoint(m, center);
    const float e[3] = {extents.x, extents.y, extents.z};
    float r[3] = {0, 0, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) r[row] += std::fabs(m[col][row]) * e[col];
    }
    out.extents = {r[0], r[1], r[2]};
    return out;
}

}  // namespace vekt
