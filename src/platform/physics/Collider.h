#pragma once

#include <memory>

#include "platform/core/Vector3.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/scene/Component.h"

namespace vekt {

class Rigidbody;

/// What a collider is made of, in its object's own unscaled space.
struct ColliderShape {
    enum class Kind { Sphere, Box };
    Kind kind = Kind::Box;
    Vector3 extents{1, 1, 1};  ///< Sphere: radius in x. Box: full size.
};

/// A shape in the physics world. On an object with a Rigidbody, or below one, it is part of that body;
/// otherwise it is static and follows its transform, pushing dynamic bodies with the speed of that motion.
/// Scene fields: isTrigger, center, material.
class Collider : public Component {
public:
    bool isTrigger = false;  ///< Reports bodies entering instead of colliding.
    Vector3 center{};        ///< Offset of the shape in the object's own (scaled) space.
    std::shared_ptr<const PhysicMaterial> material;  ///< Null: the default surface.

    /// The nearest Rigidbody on this object or above it, or null.
    Rigidbody* attachedRigidbody() const;
    virtual ColliderShape Shape() const = 0;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace vekt
