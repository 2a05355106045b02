#include "playfield/RudeRuru.h"

#include <cmath>

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

float RudeRuru::Volume() const {
    const float r = diameter * 0.5f;
    return 4.1887903f * r * r * r;
}

void RudeRuru::SetSize(float size) {
    DropItem::SetSize(size);
    diameter = std::fabs(size);
    // The base operation, so the diameter is not worked back from the mass.
    DropItem::SetMass(Volume() * density);
}

void RudeRuru::SetMass(float value) {
    DropItem::SetMass(value);
    diameter = 2.0f * std::pow((mass / density) * 3.0f * 0.25f / 3.1415927f, 0.33333334f);
}

VEKT_COMPONENT(RudeRuru) { t.Base<DropItem>().Method("SetDiameter", &RudeRuru::SetDiameter); }

}  // namespace vekt
