#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shaders.h"

namespace vekt {

namespace {

void SetVector(GLint location, const Vector3& v) { glUniform3f(location, v.x, v.y, v.z); }
void SetColor(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

}  // namespace

SceneRenderer::~SceneRenderer() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool SceneRenderer::Create(bool es) {
    if (!lit_.Build("lit", shaders::kLitVertex, shaders::kLitFragment, es) ||
        !depth_.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment, es) ||
        !sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, es) ||
        !fxaa_.Build("fxaa", shaders::kSkyVertex, shaders::kFxaaFragment, es)) {
        return false;
    }
    material_ = {lit_.Uniform("uColor"),     lit_.Uniform("uEmission"), lit_.Uniform("uMetallic"),
                 lit_.Uniform("uShininess"), lit_.Uniform("uSpecular"), lit_.Uniform("uUseTexture")};
    lit_.Use();
    glUniform1i(lit_.Uniform("uTexture"), 0);
    glUniform1i(lit_.Uniform("uShadowMap"), 1);
    fxaa_.Use();
    glUniform1i(fxaa_.Uniform("uImage"), 0);
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &emptyVao_);
    shadow_ = std::make_unique<ShadowMap>();
    return true;
}

void SceneRenderer::UploadInstances(const DrawList& list) {
    // Casters first, then the main view's batches, in the order the passes draw them.
    std::size_t count = 0;
    for (const auto* batches : {&list.ShadowCasters(), &list.Opaque(), &list.Transparent()}) {
        for (const auto& b : *batches) count += b.models.size();
        if (batches == &list.ShadowCasters()) casterInstances_ = count;
    }
    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(Matrix4));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each frame lets the GL keep drawing from last frame's while this one fills.
    if (bytes > instanceCapacity_) instanceCapacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
    GLintptr offset = 0;
    for (const auto* batches : {&list.ShadowCasters(), &list.Opaque(), &list.Transparent()}) {
        for (const auto& b : *batches) {
            const auto size = static_cast<GLsizeiptr>(b.models.size() * sizeof(Matrix4));
            glBufferSubData(GL_ARRAY_BUFFER, offset, size, b.models.data());
            offset += size;
        }
    }
}

void SceneRenderer::DrawBatches(const std::vector<DrawBatch>& batches, bool lit, FrameStats& stats) {
    for (const auto& batch : batches) {
        const GpuMesh& gpu = meshes_.Get(*batch.mesh, batch.level);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        const auto stride = static_cast<GLsizei>(sizeof(Matrix4));
        const std::size_t base = instanceCursor_ * sizeof(Matrix4);
        for (GLuint column = 0; column < 4; ++column) {
            glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + column * sizeof(glm::vec4)));
        }
        if (lit) {
            static const Material plain;
            const Material& m = batch.material ? *batch.material : plain;
            glUniform4f(material_.color, m.color.r, m.color.g, m.color.b, m.color.a);
            SetColor(material_.emission, m.emission);
            // Smooth surfaces get a small bright highlight, rough ones a wide dim one (energy kept roughly even).
            const float gloss = 1.0f - std::clamp(m.roughness, 0.0f, 1.0f);
            const float power = std::exp2(10.0f * gloss + 1.0f);
            glUniform1f(material_.shininess, power);
            glUniform1f(material_.specular, (power + 2.0f) / 8.0f * (0.04f + 0.96f * m.metallic) * gloss);
            glUniform1f(material_.metallic, m.metallic);
            const GLuint texture = m.texture.empty() ? 0 : textures_.Get(m.texture);
            glUniform1f(material_.useTexture, texture ? 1.0f : 0.0f);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, texture);
        }
        const auto instances = static_cast<GLsizei>(batch.models.size());
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, instances);
        instanceCursor_ += batch.models.size();
        stats.drawCalls += 1;
        stats.triangles += static_cast<long long>(gpu.indexCount / 3) * instances;
    }
}

void SceneRenderer::Draw(const DrawList& list, const ViewSetup& view, const LightSetup& light,
                         const Color& skyHorizon, const Color& skyTop, GLuint target, int width, int height,
                         FrameStats& stats) {
    UploadInstances(list);
    const Vector3 toLight = (-light.direction).Normalized();
    const bool shadows = light.shadows && !list.ShadowCasters().empty() && list.AnyVisible();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (shadows) {
        shadow_->Fit(light.direction, view.view, view.projection, list.VisibleBounds(), list.AnyVisible());
        glBindFramebuffer(GL_FRAMEBUFFER, shadow_->Framebuffer());
        glViewport(0, 0, ShadowMap::kSize, ShadowMap::kSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Faces turned to the light are enough for closed shapes, and half the work.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 2.0f);
        instanceCursor_ = 0;
        depth_.Use();
        glUniformMatrix4fv(depth_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(shadow_->LightViewProjection()));
        DrawBatches(list.ShadowCasters(), false, stats);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    // The camera's view mirrors Z (see Camera::ViewMatrix).
    glFrontFace(GL_CW);
    glClear(GL_DEPTH_BUFFER_BIT);
    const Matrix4 viewProjection = view.projection * view.view;

    lit_.Use();
    glUniformMatrix4fv(lit_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(lit_.Uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(shadow_->LightViewProjection()));
    glUniform1f(lit_.Uniform("uUseShadow"), shadows ? 1.0f : 0.0f);
    SetVector(lit_.Uniform("uToLight"), toLight);
    SetColor(lit_.Uniform("uLightColor"), light.color);
    SetColor(lit_.Uniform("uSkyTop"), skyTop);
    SetColor(lit_.Uniform("uSkyHorizon"), skyHorizon);
    SetVector(lit_.Uniform("uCameraPosition"), view.eye);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_->Texture());
    instanceCursor_ = casterInstances_;
    DrawBatches(list.Opaque(), true, stats);

    // The sky goes where no surface is; the depth buffer is still 1 there.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    glUniformMatrix4fv(sky_.Uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(glm::inverse(viewProjection)));
    SetColor(sky_.Uniform("uSkyTop"), skyTop);
    SetColor(sky_.Uniform("uSkyHorizon"), skyHorizon);
    SetVector(sky_.Uniform("uToLight"), toLight);
    SetColor(sky_.Uniform("uLightColor"), light.color);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.drawCalls += 1;
    stats.triangles += 1;
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);

    lit_.Use();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(list.Transparent(), true, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void SceneRenderer::AntiAlias(GLuint sceneColor, GLuint target, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    fxaa_.Use();
    glUniform2f(fxaa_.Uniform("uTexel"), 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace vekt
