/*
 * Describes BoxCollider's fields for scenes: Collider's own, plus size.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

VEKT_COMPONENT(BoxCollider) { t.Base<Collider>().Field("size", &BoxCollider::size); }

}  // namespace vekt
