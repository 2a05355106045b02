/*
 * Registers the sphere's radius as a scene field after those of Collider.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

VEKT_COMPONENT(SphereCollider) { t.Base<Collider>().Field("radius", &SphereCollider::radius); }

}  // namespace vekt
