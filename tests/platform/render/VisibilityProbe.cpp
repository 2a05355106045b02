/*
 * Registers VisibilityProbe as a component type that declares no fields.
 */
#include "VisibilityProbe.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

VEKT_COMPONENT(VisibilityProbe) {}

}  // namespace vekt
