#include "platform/render/ShadowMap.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace vekt {

ShadowMap::ShadowMap() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kSize, kSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Comparing in the sampler with linear filtering gives four-tap soft edges for the price of one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::Fit(const Vector3& lightDirection, const Matrix4& view, const Matrix4& projection,
                    const Bounds& level, bool hasLevel) {
    // The ball around the near part of the view: corners of the view volume cut off at kDistance.
    const glm::mat4 inverse = glm::inverse(projection * view);
    glm::vec3 corners[8];
    int n = 0;
    for (float x : {-1.0f, 1.0f}) {
        for (float y : {-1.0f, 1.0f}) {
            for (float z : {-1.0f, 1.0f}) {
                const glm::vec4 p = inverse * glm::vec4(x, y, z, 1.0f);
                corners[n++] = glm::vec3(p) / p.w;
            }
        }
    }
    const glm::vec3 eye = glm::vec3(glm::inverse(view)[3]);
    glm::vec3 center(0.0f);
    for (auto& c : corners) {
        const glm::vec3 ray = c - eye;
        const float length = glm::length(ray);
        if (length > kDistance) c = eye + ray * (kDistance / length);
        center += c / 8.0f;
    }
    float radius = 0.0f;
    for (const auto& c : corners) radius = std::max(radius, glm::length(c - center));

    const glm::vec3 dir = glm::normalize(glm::vec3(lightDirection.x, lightDirection.y, lightDirection.z));
    const glm::vec3 up = std::fabs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The light's axes through the world origin; the box the map covers is found in them.
    const glm::mat4 axes = glm::lookAt(glm::vec3(0.0f), dir, up);
    const glm::vec3 viewCenter = glm::vec3(axes * glm::vec4(center, 1.0f));
    glm::vec3 lo = viewCenter - glm::vec3(radius), hi = viewCenter + glm::vec3(radius);
    if (hasLevel) {
        glm::vec3 levelLo(1e30f), levelHi(-1e30f);
        const Vector3 a = level.Min(), b = level.Max();
        for (float x : {a.x, b.x}) {
            for (float y : {a.y, b.y}) {
                for (float z : {a.z, b.z}) {
                    const glm::vec3 p = glm::vec3(axes * glm::vec4(x, y, z, 1.0f));
                    levelLo = glm::min(levelLo, p);
                    levelHi = glm::max(levelHi, p);
                }
            }
        }
        // Across the light, the level as far as the eye's ball reaches; along it, the whole level and the
        // ground below it, which receives the level's shadows.
        const glm::vec2 acrossLo = glm::max(glm::vec2(levelLo), glm::vec2(lo));
        const glm::vec2 acrossHi = glm::min(glm::vec2(levelHi), glm::vec2(hi));
        if (acrossLo.x < acrossHi.x && acrossLo.y < acrossHi.y) {
            const float reach = glm::length(levelHi - levelLo);
            lo = glm::vec3(acrossLo, levelLo.z - std::max(2.0f, 0.5f * reach));
            hi = glm::vec3(acrossHi, levelHi.z + 1.0f);
        }
    } else {
        // Casters outside the ball but between it and the light still throw their shadows into it.
        hi.z += 100.0f;
    }
    // A square of whole half-metres: balls moving about the level change the map's scale only now and then,
    // so shadow edges do not shimmer.
    const float half = std::ceil(std::max({hi.x - lo.x, hi.y - lo.y, 1.0f}) * 0.5f * 2.0f) * 0.5f;
    texel_ = 2.0f * half / static_cast<float>(kSize);
    // Moving the centre in whole texels keeps shadow edges from crawling as the camera moves.
    const glm::vec2 middle = glm::floor((glm::vec2(lo) + glm::vec2(hi)) * 0.5f / texel_) * texel_;
    lightView_ = axes;
    // The light looks along its -z: the near plane is the box's high end.
    const float nearPlane = -hi.z, farPlane = -lo.z;
    lightProjection_ = glm::ortho(middle.x - half, middle.x + half, middle.y - half, middle.y + half, nearPlane,
                                  farPlane);
    lightViewProjection_ = lightProjection_ * lightView_;
    depthPerMetre_ = 1.0f / std::max(farPlane - nearPlane, 1e-3f);
}

}  // namespace vekt
