#pragma once

#include <glm/mat4x4.hpp>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace vekt {

/// Column-major 4x4 matrix; the engine's own name for GLM's.
using Matrix4 = glm::mat4;

/// Translation * rotation * scale.
Matrix4 MakeTrs(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
Vector3 TransformPoint(const Matrix4& m, const Vector3& p);

}  // namespace vekt
