#pragma once

#include "platform/core/Vector3.h"

namespace vekt {

/// Keeps a follow camera that orbits its target on a pivot between two elevations above the target, and the
/// right way up, whatever tilts it is given.
struct OrbitTiltLimit {
    float minElevation = 8.0f;   ///< Degrees above the target's horizon: just above the floor.
    float maxElevation = 85.0f;  ///< Degrees: nearly straight above.

    /// The part of a tilt by degrees about the pivot's sideways axis that keeps the camera within the limits,
    /// for a pivot at the given Euler angles and a camera at followOffset in the pivot's rotation. A camera
    /// already outside may move back towards them.
    float Allowed(Vector3 pivotEuler, Vector3 followOffset, float degrees) const;

    /// How far the camera at followOffset, on a pivot at the given angles, is outside the limits; 0 inside.
    float Excess(Vector3 pivotEuler, Vector3 followOffset) const;
};

}  // namespace vekt
