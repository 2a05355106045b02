/*
 * Builds the 3D scene's shader programs one step at a time and then draws each frame with them.
 * Draw packs the matrices of all mesh batches into one instance buffer, fills the shadow map from
 * the casters, and then draws the lit opaque batches, the sky, the see-through batches and the
 * bursts into the target. AntiAlias and Present are separate full-screen copies run on the result.
 * Uploading and drawing must walk the batches in the same order, because the draws find their data
 * only through cursors that the passes set and DrawBatches moves on. Nothing may be drawn until
 * Ready has answered true.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shaders.h"
#include "platform/render/SurfaceTerms.h"

namespace vekt {

namespace {

void SetVector(GLint location, const Vector3& v) { glUniform3f(location, v.x, v.y, v.z); }
void SetColor(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }
// GL_FALSE means no transpose: glm stores matrices by column, which is how GL reads them.
void SetMatrix(GLint location, const Matrix4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m)); }

// Colours are given as the screen shows them; the shaders light in linear light, with the display's gamma
// taken as 2 both ways.
float Linear(float c) { return c * c; }
// Squares the three colour channels, so a shown 0.5 becomes 0.25; alpha is a coverage, not a light
// level, and stays as it is.
Color Linear(const Color& c) { return {Linear(c.r), Linear(c.g), Linear(c.b), c.a}; }
// The weights add up to 1, so a grey keeps its value. They are meant for linear light, so callers
// square the colour first.
float Luma(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
// c moved toward its own grey by toward, from 0 to 1, then scaled.
Color Grey(const Color& c, float toward, float scale) {
    // For c = (1, 0, 0), toward 0.6 and scale 0.55, l is 0.2126; red becomes (1 - 0.7874 * 0.6) *
    // 0.55, about 0.290, and green and blue 0.2126 * 0.6 * 0.55, about 0.070.
    const float l = Luma(c);
    return {(c.r + (l - c.r) * toward) * scale, (c.g + (l - c.g) * toward) * scale, (c.b + (l - c.b) * toward) * scale,
            1.0f};
}

// How quickly far surfaces fade into the horizon, per metre.
constexpr float kFogDensity = 0.012f;

// The outline a ball is drawn in: a square round the unit-diameter circle. The software rasteriser pays more for
// each of a small ball's triangles than for the pixels a square has over an octagon.
const Mesh& BallOutline() {
    // Made on the first call and kept until the program ends, so the reference handed out stays
    // good from frame to frame.
    static const Mesh outline = [] {
        Mesh m;
        m.name = "ball outline";
        MeshLevel level;
        for (auto [x, y] : {std::pair{-0.5f, -0.5f}, std::pair{0.5f, -0.5f}, std::pair{0.5f, 0.5f},
                            std::pair{-0.5f, 0.5f}}) {
            level.vertices.push_back({{x, y, 0}, {0, 0, -1}, {0, 0}});
        }
        // Two triangles that share the diagonal from corner 0 to corner 2.
        level.indices = {0, 1, 2, 0, 2, 3};
        m.levels.push_back(std::move(level));
        return m;
    }();
    return outline;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    // A zero name means the object was never made: the buffer comes only with FinishSurfaces, the
    // vertex array with Create. The GL context must still be current here.
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

void SceneRenderer::Create(bool es) {
    es_ = es;
    // The full-screen draws read no vertex attributes, yet a core profile refuses to draw without
    // a vertex array bound, so this one stays empty for them.
    glGenVertexArrays(1, &emptyVao_);
}

void SceneRenderer::BuildSurfacePrograms(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The clock is read only between steps, so at least one step runs even for 0 seconds, and a
    // slow one can overrun the limit. Once the state is Built or Failed the first turn does
    // nothing and the loop ends.
    do {
        BuildNextSurfaceProgram();
    } while (surfaces_ == Surfaces::NotBuilt && std::chrono::steady_clock::now() < end);
}

void SceneRenderer::BuildNextSurfaceProgram() {
    // The state is tested first, so the step number moves only while programs are missing. Failed
    // is final: no later call tries again, and the error is logged once.
    if (surfaces_ != Surfaces::NotBuilt || BuildSurfaceStep(surfaceStep_++)) return;
    surfaces_ = Surfaces::Failed;
    Log::Error("vekt: the 3D shaders do not build on this GL; only the sky and the interface are drawn\n");
}

bool SceneRenderer::SurfacesWanted(const DrawList& list, const LightBursts& bursts) {
    return !list.ShadowCasters().empty() || !list.Opaque().empty() || !list.Transparent().empty() ||
           !bursts.All().empty();
}

// Every turn either completes a step or sets Failed, so the loop ends after at most twelve: steps
// 0 to 10 and then FinishSurfaces. Later calls only answer the stored result.
bool SceneRenderer::Ready() {
    while (surfaces_ == Surfaces::NotBuilt) BuildNextSurfaceProgram();
    return surfaces_ == Surfaces::Built;
}

// One program a step: the sky and the copy into the window first, which a frame of sky with a sun needs too,
// then the anti-aliasing, as only frames with surfaces smooth their edges.
bool SceneRenderer::BuildSurfaceStep(int step) {
    const bool es = es_;
    const std::string shading = shaders::kShading;
    switch (step) {
    case 0: return sky_.Build("sky", shaders::kSkyViewVertex, shaders::kSkyFragment, es);
    case 1:
        if (!present_.Build("present", shaders::kSkyVertex, shaders::kPresentFragment, es)) return false;
        // glUniform writes to the program in use, so Use must come first. The value stays with the
        // program, so setting the texture unit once is enough.
        present_.Use();
        glUniform1i(present_.Uniform("uImage"), 0);
        return true;
    case 2:
        if (!fxaa_.Build("fxaa", shaders::kSkyVertex, shaders::kFxaaFragment, es)) return false;
        fxaa_.Use();
        glUniform1i(fxaa_.Uniform("uImage"), 0);
        return true;
    case 3: return lit_.Build("lit", shaders::kLitVertex, shading + shaders::kLitFragment, es);
    case 4:
        // The textured, tiled and glass variants share one fragment source; the define has to
        // stand before the text that tests it.
        return litTextured_.Build("lit textured", shaders::kLitVertex,
                                  "#define TEXTURED\n" + shading + shaders::kLitFragment, es);
    case 5:
        return litTiled_.Build("lit tiled", shaders::kLitVertex,
                               "#define PATTERNED\n" + shading + shaders::kLitFragment, es);
    case 6: return glass_.Build("glass", shaders::kLitVertex, "#define GLASS\n" + shading + shaders::kLitFragment, es);
    case 7: return bursts_.Create(es);
    case 8: return sphere_.Build("sphere", shaders::kSphereVertex, shading + shaders::kSphereFragment, es);
    case 9: return depth_.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment, es);
    case 10: return sphereDepth_.Build("sphere depth", shaders::kSphereDepthVertex, shaders::kSphereDepthFragment, es);
    // Reached only when every step before it succeeded, as a failure stops the counting. A new
    // program therefore needs its case before this one, with the numbers left unbroken.
    default: return FinishSurfaces();
    }
}

bool SceneRenderer::FinishSurfaces() {
    // Looked up once here because SetMaterial needs them for every lit mesh batch. Each program
    // has its own locations, so the slots of one must not be used with another.
    for (auto [program, slots] : {std::pair{&lit_, &litSlots_}, std::pair{&litTextured_, &litTexturedSlots_},
                                  std::pair{&litTiled_, &litTiledSlots_}, std::pair{&glass_, &glassSlots_}}) {
        *slots = {program->Uniform("uColor"), program->Uniform("uEmission"), program->Uniform("uTerms")};
    }
    // Unit 0 is where BindTexture puts the material's picture and unit 1 where DrawSurfaces binds
    // the shadow map; the numbers must agree with those two.
    for (GlProgram* program : {&lit_, &litTextured_, &litTiled_, &glass_, &sphere_}) {
        program->Use();
        glUniform1i(program->Uniform("uTexture"), 0);
        glUniform1i(program->Uniform("uShadowMap"), 1);
    }
    glGenBuffers(1, &instanceBuffer_);
    // DrawSurfaces reads the shadow map even in a frame without shadows, so it must exist before
    // the state becomes Built.
    shadow_ = std::make_unique<ShadowMap>();
    surfaces_ = Surfaces::Built;
    return true;
}

// Balls go into their own two buffers, and the matrices of all other batches into one. The balls
// are collected as pointers into the list, which must not change meanwhile.
void SceneRenderer::UploadInstances(const DrawList& list) {
    // Casters first, then the main view's batches, in the order the passes draw them.
    std::size_t count = 0;
    std::vector<const DrawBatch*> discs, balls;
    for (const auto* batches : {&list.ShadowCasters(), &list.Opaque(), &list.Transparent()}) {
        const bool casters = batches == &list.ShadowCasters();
        for (const auto& b : *batches) {
            if (b.sphere) {
                (casters ? discs : balls).push_back(&b);
            } else {
                count += b.models.size();
            }
        }
        // The casters are the first list, so count holds only their matrices here. With caster
        // batches of 3 and 2 models it is 5, and the main view's first matrix is number 5.
        if (casters) casterInstances_ = count;
    }
    discs_.Upload(discs, BallOutline());
    // Opaque and see-through balls share this buffer in that order, so one cursor can run through
    // both passes.
    balls_.Upload(balls, BallOutline());
    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(Matrix4));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each frame lets the GL keep drawing from last frame's while this one fills.
    if (bytes > instanceCapacity_) instanceCapacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, instanceCapacity_, nullptr, GL_STREAM_DRAW);
    GLintptr offset = 0;
    // Must match the counting loop above in order and in skipping balls, or batches would be drawn
    // with each other's matrices.
    for (const auto* batches : {&list.ShadowCasters(), &list.Opaque(), &list.Transparent()}) {
        for (const auto& b : *batches) {
            if (b.sphere) continue;
            const auto size = static_cast<GLsizeiptr>(b.models.size() * sizeof(Matrix4));
            glBufferSubData(GL_ARRAY_BUFFER, offset, size, b.models.data());
            offset += size;
        }
    }
}

// Writes into whatever program is in use, so the slots must belong to it; DrawBatches picks both
// by the same tests.
void SceneRenderer::SetMaterial(const MaterialSlots& slots, const Material* material) {
    const SurfaceTerms s = SurfaceTerms::Of(material);
    glUniform4fv(slots.color, 1, s.color);
    glUniform3fv(slots.emission, 1, s.emission);
    glUniform3f(slots.terms, s.shininess, s.specular, s.metallic);
}

bool SceneRenderer::BindTexture(const Material* material) {
    // Zero is GL's name for no texture. Unit 0 then keeps its old binding, and the caller falls
    // back to a variant that does not sample it.
    const GLuint texture = material && !material->texture.empty() ? textures_.Get(material->texture) : 0;
    if (texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    return texture != 0;
}

// Starts at instanceCursor_ and ballCursor_ as it finds them and leaves them after its last batch.
// The caller sets them at the start of a pass, or lets them run on into the next list.
void SceneRenderer::DrawBatches(const std::vector<DrawBatch>& batches, Pass pass, FrameStats& stats) {
    const GlProgram* current = nullptr;
    for (const auto& batch : batches) {
        // Only the textured variant samples: the software rasteriser runs both sides of a branch.
        const bool textured = pass == Pass::Lit && !batch.sphere && BindTexture(batch.material);
        // The tests exclude each other in order: texture, then tiles, then glass. A tiled material
        // with alpha 0.5 is drawn by the tiled program, and an alpha of 0.9995 still counts as
        // opaque.
        const bool tiled = !textured && batch.material && batch.material->tiled;
        const bool glass = !textured && !tiled && batch.material && batch.material->color.a < 0.999f;
        const GlProgram& program = pass == Pass::Shadow ? (batch.sphere ? sphereDepth_ : depth_)
                                   : batch.sphere       ? sphere_
                                   : textured           ? litTextured_
                                   : tiled              ? litTiled_
                                   : glass              ? glass_
                                                        : lit_;
        // Switches only when the program changes; null at the start makes the first batch set
        // everything. Culling can hang on the same test because no program draws both balls and
        // meshes.
        if (&program != current) {
            program.Use();
            current = &program;
            // Ball outlines face the eye or the light whichever way their corners wind.
            if (batch.sphere) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
            }
        }
        if (pass == Pass::Lit && !batch.sphere) {
            const MaterialSlots& slots = textured     ? litTexturedSlots_
                                         : tiled      ? litTiledSlots_
                                         : glass      ? glassSlots_
                                                      : litSlots_;
            // Uniforms outlast a draw, so each batch sets its own material even when the program
            // stays the same.
            SetMaterial(slots, batch.material);
            if (tiled) glUniform1f(program.Uniform("uPatternScale"), batch.material->tileSize);
        }
        const auto instances = static_cast<GLsizei>(batch.models.size());
        long long triangles = 0;
        if (batch.sphere) {
            BallBuffer& buffer = pass == Pass::Shadow ? discs_ : balls_;
            buffer.Bind(ballCursor_);
            const GLsizei indices = buffer.IndexCount(batch.models.size());
            glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
            triangles = indices / 3;
            ballCursor_ += batch.models.size();
        } else {
            const GpuMesh& gpu = meshes_.Get(*batch.mesh, batch.level);
            glBindVertexArray(gpu.vao);
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
            const auto stride = static_cast<GLsizei>(sizeof(Matrix4));
            // The draw call takes no first instance, so the attribute pointers are moved instead.
            // With the cursor at 5 the base is 320 bytes, and attributes 3 to 6 read the matrix
            // columns from 320, 336, 352 and 368.
            const std::size_t base = instanceCursor_ * sizeof(Matrix4);
            for (GLuint column = 0; column < 4; ++column) {
                glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<void*>(base + column * sizeof(glm::vec4)));
            }
            // Widened before the multiplication, so a large mesh with many instances cannot
            // overflow an int.
            triangles = static_cast<long long>(gpu.indexCount / 3) * instances;
            glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, instances);
            instanceCursor_ += batch.models.size();
        }
        stats.drawCalls += 1;
        stats.triangles += triangles;
    }
    // A last batch of balls leaves culling off; this gives the caller a known state.
    glEnable(GL_CULL_FACE);
}

void SceneRenderer::DrawSurfaces(const DrawList& list, const ViewSetup& view, const LightSetup& light,
                                 const Color& skyHorizon, const Color& skyTop, const Vector3& toLight, bool shadows,
                                 FrameStats& stats) {
    const Matrix4 viewProjection = view.projection * view.view;
    // The hemisphere: the sky's light, mostly grey, from above, and a dim grey bounce from the ground below.
    const Color hemisphereSky = Grey(Linear(skyTop), 0.6f, 0.55f);
    // Fully grey, then dimmed: a horizon shown as 0.5 in all channels is 0.25 in linear light and
    // 0.045 here.
    const Color hemisphereGround = Grey(Linear(skyHorizon), 1.0f, 0.18f);
    const float texel = shadow_->TexelSize();
    for (GlProgram* program : {&lit_, &litTextured_, &litTiled_, &glass_, &sphere_}) {
        program->Use();
        glUniform1f(program->Uniform("uUseShadow"), shadows ? 1.0f : 0.0f);
        SetVector(program->Uniform("uToLight"), toLight);
        SetColor(program->Uniform("uLightColor"), Linear(light.color));
        SetColor(program->Uniform("uHemisphereSky"), hemisphereSky);
        SetColor(program->Uniform("uHemisphereGround"), hemisphereGround);
        // Passed as the screen shows it, not squared, unlike the light and hemisphere colours
        // above.
        SetColor(program->Uniform("uHorizon"), skyHorizon);
        glUniform1f(program->Uniform("uFogDensity"), kFogDensity);
        glUniform1f(program->Uniform("uShadowTexel"), texel);
        const float texelUv = 1.0f / static_cast<float>(ShadowMap::kSize);
        glUniform2f(program->Uniform("uShadowTexelUv"), texelUv, texelUv);
        // Half a texel's depth at a surface facing the light; the shader scales it with the slope.
        glUniform1f(program->Uniform("uShadowBias"), 0.5f * texel * shadow_->DepthPerMetre());
    }
    // The ball program is left out because it works in the eye's space and takes its own matrices
    // below.
    for (GlProgram* program : {&lit_, &litTextured_, &litTiled_, &glass_}) {
        program->Use();
        SetMatrix(program->Uniform("uLightViewProj"), shadow_->LightViewProjection());
        SetMatrix(program->Uniform("uViewProj"), viewProjection);
        SetVector(program->Uniform("uCameraPosition"), view.eye);
    }
    const Matrix4 eyeToWorld = glm::inverse(view.view);
    sphere_.Use();
    SetMatrix(sphere_.Uniform("uView"), view.view);
    SetMatrix(sphere_.Uniform("uProjection"), view.projection);
    SetMatrix(sphere_.Uniform("uEyeToWorld"), eyeToWorld);
    // Read from right to left: from the eye's space back to the world, then into the light's view.
    SetMatrix(sphere_.Uniform("uEyeToLight"), shadow_->LightViewProjection() * eyeToWorld);
    // The 3x3 part turns the direction without the camera's position, which must not shift a
    // direction.
    const glm::vec3 toLightEye = glm::mat3(view.view) * glm::vec3(toLight.x, toLight.y, toLight.z);
    glUniform3f(sphere_.Uniform("uToLightEye"), toLightEye.x, toLightEye.y, toLightEye.z);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_->Texture());
    // Skips the casters' matrices, whether or not a shadow pass ran. Balls start at 0 because the
    // main view has a ball buffer of its own.
    instanceCursor_ = casterInstances_;
    ballCursor_ = 0;
    DrawBatches(list.Opaque(), Pass::Lit, stats);
}

void SceneRenderer::Draw(const DrawList& list, const ViewSetup& view, const LightSetup& light,
                         const Color& skyHorizon, const Color& skyTop, const LightBursts& bursts, bool surfaces,
                         GLuint target, int width, int height, FrameStats& stats) {
    // Has to come before the shadow pass, which already draws from these buffers.
    if (surfaces) UploadInstances(list);
    const Vector3 toLight = (-light.direction).Normalized();
    const bool shadows = surfaces && light.shadows && !list.ShadowCasters().empty() && list.AnyVisible();

    // Set afresh each frame, since AntiAlias and Present leave depth testing and culling off.
    // Depth writes must be on before the clears below, because glClear obeys the depth mask.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (shadows) {
        // Fit comes first, as the light matrices read below, and later in DrawSurfaces, depend on
        // it.
        shadow_->Fit(light.direction, view.view, view.projection, list.LevelBounds(), list.HasLevel());
        glBindFramebuffer(GL_FRAMEBUFFER, shadow_->Framebuffer());
        glViewport(0, 0, ShadowMap::kSize, ShadowMap::kSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Faces turned to the light are enough for closed shapes, and half the work.
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths away from the light, more on steep faces, so that surfaces do
        // not shadow themselves. It is switched off after the pass so the main view's depths stay
        // true.
        glPolygonOffset(1.5f, 2.0f);
        depth_.Use();
        SetMatrix(depth_.Uniform("uViewProj"), shadow_->LightViewProjection());
        sphereDepth_.Use();
        SetMatrix(sphereDepth_.Uniform("uView"), shadow_->LightView());
        SetMatrix(sphereDepth_.Uniform("uProjection"), shadow_->LightProjection());
        instanceCursor_ = 0;
        ballCursor_ = 0;
        DrawBatches(list.ShadowCasters(), Pass::Shadow, stats);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    // The camera's view mirrors Z (see Camera::ViewMatrix).
    glFrontFace(GL_CW);
    // Colour is not cleared, because the sky fills the pixels that no surface covers.
    glClear(GL_DEPTH_BUFFER_BIT);
    const Matrix4 viewProjection = view.projection * view.view;

    if (surfaces) DrawSurfaces(list, view, light, skyHorizon, skyTop, toLight, shadows, stats);

    // The sky goes where no surface is; the depth buffer is still 1 there.
    glDepthFunc(GL_LEQUAL);
    // Stays off through the see-through batches too: they are hidden by opaque surfaces but do not
    // hide one another in the depth buffer.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    SetMatrix(sky_.Uniform("uInverseViewProj"), glm::inverse(viewProjection));
    SetColor(sky_.Uniform("uSkyTop"), skyTop);
    SetColor(sky_.Uniform("uSkyHorizon"), skyHorizon);
    SetVector(sky_.Uniform("uToLight"), toLight);
    SetColor(sky_.Uniform("uLightColor"), light.color);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.drawCalls += 1;
    stats.triangles += 1;
    glDepthFunc(GL_LESS);

    if (surfaces) {
        glEnable(GL_BLEND);
        // A surface with alpha 0.25 gives a quarter of its own colour and keeps three quarters of
        // what is behind it, so the opaque batches and the sky must be there already.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // The cursors run on from the opaque batches, as the upload put these next; nothing in
        // between may reset them.
        DrawBatches(list.Transparent(), Pass::Lit, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        bursts_.Draw(bursts, view, stats);
    }
    glDepthMask(GL_TRUE);
    // Back to GL's default winding. The shadow pass of the next Draw sets none itself and relies
    // on this.
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

// The target must not have sceneColor attached, since GL leaves reading and writing one texture in
// the same draw undefined.
void SceneRenderer::AntiAlias(GLuint sceneColor, GLuint target, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    fxaa_.Use();
    // The size of one pixel in texture coordinates: 800 by 600 gives 0.00125 and about 0.00167.
    // Neither side may be zero.
    glUniform2f(fxaa_.Uniform("uTexel"), 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void SceneRenderer::Present(GLuint finalColor, int width, int height) {
    // Framebuffer 0 is the window's own, so this comes after the passes that draw into textures.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    present_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, finalColor);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace vekt
