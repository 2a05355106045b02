#pragma once

#include "platform/physics/Collider.h"

namespace vekt {

/// A sphere; its radius scales with the largest axis of the object's world scale. Scene field: radius.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape Shape() const override { return {ColliderShape::Kind::Sphere, {radius, radius, radius}}; }
};

}  // namespace vekt
