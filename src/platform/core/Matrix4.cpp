/*
 * Builds and applies affine transforms, with GLM doing the matrix work.
 */
#include "platform/core/Matrix4.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace vekt {

Matrix4 MakeTrs(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // This GLM constructor takes w first, unlike our Quaternion.
    const glm::quat q(rotation.w, rotation.x, rotation.y, rotation.z);
    Matrix4 m = glm::mat4_cast(q);
    // Scaling the columns equals rotation * scale, so scale acts along the object's own axes.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position.x, position.y, position.z, 1.0f);
    return m;
}

Vector3 TransformPoint(const Matrix4& m, const Vector3& p) {
    const glm::vec4 r = m * glm::vec4(p.x, p.y, p.z, 1.0f);
    return {r.x, r.y, r.z};
}

}  // namespace vekt
