#pragma once

#include "platform/physics/Collider.h"

namespace vekt {

/// A box, centred on center; its size scales with the object's world scale. Scene field: size.
class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};
    ColliderShape Shape() const override { return {ColliderShape::Kind::Box, size}; }
};

}  // namespace vekt
