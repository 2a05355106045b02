#pragma once

#include "platform/core/Matrix4.h"
#include "platform/render/Bounds.h"

namespace vekt {

/// The six planes of a view volume, for telling whether a box can be seen.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    /// False only when the box lies wholly outside one of the planes.
    bool Intersects(const Bounds& box) const;

private:
    float planes_[6][4];
};

}  // namespace vekt
