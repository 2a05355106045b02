#include "platform/render/SurfaceTerms.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Material.h"

namespace vekt {

namespace {

// Colours are given as the screen shows them; the shaders light in linear light, with the display's gamma
// taken as 2 both ways.
float Linear(float c) { return c * c; }

}  // namespace

SurfaceTerms SurfaceTerms::Of(const Material* material) {
    static const Material plain;
    const Material& m = material ? *material : plain;
    // Smooth surfaces get a small bright highlight, rough ones a wide dim one (energy kept roughly even).
    const float gloss = 1.0f - std::clamp(m.roughness, 0.0f, 1.0f);
    const float power = std::exp2(10.0f * gloss + 1.0f);
    return {{Linear(m.color.r), Linear(m.color.g), Linear(m.color.b), m.color.a},
            {Linear(m.emission.r), Linear(m.emission.g), Linear(m.emission.b)},
            power,
            (power + 2.0f) / 8.0f * (0.04f + 0.96f * m.metallic) * gloss,
            m.metallic};
}

}  // namespace vekt
