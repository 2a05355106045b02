#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Matrix4.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace vekt {

/// A perspective view from its object, looking along the object's forward (+Z) axis.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60.0f;  ///< Vertical, in degrees.
    float nearClip = 0.1f;
    float farClip = 500.0f;
    Color background{0.72f, 0.82f, 0.93f, 1.0f};     ///< Sky colour at the horizon.
    Color backgroundTop{0.25f, 0.45f, 0.78f, 1.0f};  ///< Sky colour straight up.

    /// The first enabled camera on an active object, or nullptr.
    static Camera* Main();
    /// Every live camera, in the order they were made.
    static const std::vector<Camera*>& All();

    /// World to GL eye space. It mirrors Z, so +X shows on the right of the picture and front faces wind
    /// clockwise on screen.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix(float aspect) const;
    /// Where a world point shows in a picture of the given width / height: x and y from 0 to 1 starting at the
    /// bottom left, z the distance in front of the camera (negative behind it).
    Vector3 WorldToViewportPoint(const Vector3& world, float aspect) const;
};

}  // namespace vekt
