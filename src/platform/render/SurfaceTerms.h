#pragma once

namespace vekt {

class Material;

/// A material as the lit shaders take it: colours in linear light and the highlight's power and strength.
struct SurfaceTerms {
    float color[4];
    float emission[3];
    float shininess;
    float specular;
    float metallic;

    /// Null is plain white.
    static SurfaceTerms Of(const Material* material);
};

}  // namespace vekt
