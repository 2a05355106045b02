#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Mathf.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() { std::erase(Cameras(), this); }

const std::vector<Camera*>& Camera::All() { return Cameras(); }

Camera* Camera::Main() {
    for (Camera* camera : Cameras()) {
        if (camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

Matrix4 Camera::ViewMatrix() const {
    // The object looks along +Z with +X on the right of the picture; GL's eye looks along -Z, so the view
    // mirrors Z, which also turns the winding of front faces to clockwise on screen.
    const Transform& t = transform();
    const Matrix4 world = MakeTrs(t.position(), t.rotation(), Vector3::One());
    return glm::scale(Matrix4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    const float fov = Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * Mathf::Deg2Rad;
    const float nearPlane = std::max(nearClip, 1e-4f);
    return glm::perspective(fov, std::max(aspect, 1e-4f), nearPlane, std::max(farClip, nearPlane * 2.0f));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world, float aspect) const {
    const glm::vec4 eye = ViewMatrix() * glm::vec4(world.x, world.y, world.z, 1.0f);
    const glm::vec4 clip = ProjectionMatrix(aspect) * eye;
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

VEKT_COMPONENT(Camera) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("background", &Camera::background)
        .Field("backgroundTop", &Camera::backgroundTop);
}

}  // namespace vekt
