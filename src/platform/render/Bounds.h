#pragma once

#include "platform/core/Matrix4.h"
#include "platform/core/Vector3.h"

namespace vekt {

/// An axis-aligned box: centre and half sizes.
struct Bounds {
    Vector3 center{};
    Vector3 extents{};

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    /// The axis-aligned box around this box carried through m.
    Bounds Transformed(const Matrix4& m) const;
};

}  // namespace vekt
