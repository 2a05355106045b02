#pragma once

#include <epoxy/gl.h>

#include "platform/core/Matrix4.h"
#include "platform/render/Bounds.h"

namespace vekt {

/// The depth picture of the scene seen from the directional light.
class ShadowMap {
public:
    static constexpr int kSize = 1024;
    /// Shadows end this far from the eye, so the map's texels stay small.
    static constexpr float kDistance = 60.0f;

    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Chooses the light's view for the frame: around the level's casters, as much of them as lies within
    /// kDistance of the eye; around what the eye sees within kDistance when there is no level.
    void Fit(const Vector3& lightDirection, const Matrix4& view, const Matrix4& projection, const Bounds& level,
             bool hasLevel);
    const Matrix4& LightView() const { return lightView_; }
    const Matrix4& LightProjection() const { return lightProjection_; }
    const Matrix4& LightViewProjection() const { return lightViewProjection_; }
    /// The width of one texel in the world.
    float TexelSize() const { return texel_; }
    /// How much the map's depth, from 0 to 1, changes over a metre along the light.
    float DepthPerMetre() const { return depthPerMetre_; }
    GLuint Framebuffer() const { return framebuffer_; }
    GLuint Texture() const { return texture_; }

private:
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    Matrix4 lightView_{1.0f};
    Matrix4 lightProjection_{1.0f};
    Matrix4 lightViewProjection_{1.0f};
    float texel_ = 1.0f;
    float depthPerMetre_ = 1.0f;
};

}  // namespace vekt
