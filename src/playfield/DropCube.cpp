/*
 * Ties a cube's side to its mass: sizing sets the mass to side cubed times density, while setting
 * the mass takes the cube root back.
 */
#include "playfield/DropCube.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void DropCube::SetSize(float size) {
    DropItem::SetSize(size);
    side = std::fabs(size);
    // The base call, as this class's own SetMass would rework the side.
    DropItem::SetMass(Volume() * density);
}

void DropCube::SetMass(float value) {
    DropItem::SetMass(value);
    side = std::pow(mass / density, 0.33333334f);
}

VEKT_COMPONENT(DropCube) { t.Base<DropItem>().Method("SetSide", &DropCube::SetSide); }

}  // namespace vekt
