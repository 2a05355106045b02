/*
 * Each Light adds itself to a shared list when constructed and leaves it when destroyed; Main
 * searches that list in order of construction, so the oldest usable light wins.
 */
#include "platform/render/Light.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

// Made on first use, so it exists before any Light registers.
std::vector<Light*>& Light::Lights() {
    static std::vector<Light*> lights;
    return lights;
}

Light::Light() { Lights().push_back(this); }

Light::~Light() { std::erase(Lights(), this); }

Light* Light::Main() {
    for (Light* light : Lights()) {
        if (light->IsActiveAndEnabled()) return light;
    }
    return nullptr;
}

Vector3 Light::Direction() const { return transform().Forward(); }

VEKT_COMPONENT(Light) {
    t.Field("color", &Light::color).Field("intensity", &Light::intensity).Field("shadows", &Light::shadows);
}

}  // namespace vekt
