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
                    const Bounds& visible, bool anyVisible) {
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
    if (anyVisible) {
        const float around = visible.extents.Magnitude();
        if (around < radius) {
            radius = std::max(around, 0.5f);
            center = {visible.center.x, visible.center.y, visible.center.z};
        }
    }
    glm::vec3 dir = glm::normalize(glm::vec3(lightDirection.x, lightDirection.y, lightDirection.z));
    const glm::vec3 up = std::fabs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Casters outside the ball but between it and the light still throw their shadows into it.
    const float reach = radius + 100.0f;
    glm::mat4 lightView = glm::lookAt(center - dir * reach, center, up);
    // Moving the centre in whole texels keeps shadow edges from crawling as the camera moves.
    const float texel = 2.0f * radius / static_cast<float>(kSize);
    glm::vec4 origin = lightView * glm::vec4(center, 1.0f);
    const glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
    lightView = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * lightView;
    lightView_ = lightView;
    lightProjection_ = glm::ortho(-radius, radius, -radius, radius, 0.0f, reach + radius);
    lightViewProjection_ = lightProjection_ * lightView_;
}

}  // namespace vekt
