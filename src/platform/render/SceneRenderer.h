#pragma once

#include <epoxy/gl.h>

#include <memory>

#include "platform/core/Color.h"
#include "platform/render/BallBuffer.h"
#include "platform/render/BurstPass.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlProgram.h"
#include "platform/render/MeshBuffers.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/TextureCache.h"

namespace vekt {

struct FrameStats;

/// The sun as the shaders see it.
struct LightSetup {
    Vector3 direction{0.3f, -1.0f, 0.4f};  ///< The way the light travels.
    Color color{1, 1, 1, 1};               ///< Already times its intensity.
    bool shadows = true;
};

/// The GL passes of the 3D scene: shadow map, lit opaque batches, sky, see-through batches, light bursts,
/// anti-aliasing.
class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Builds no program: a frame of sky and interface alone, the first picture, needs none of these.
    void Create(bool es);
    /// Builds the programs still missing, one or more until the given seconds have passed, so that the frames
    /// after the first picture build them instead of the first frame that needs them.
    void BuildSurfacePrograms(double seconds);
    /// Whether the frame has anything besides the sky to draw.
    static bool SurfacesWanted(const DrawList& list, const LightBursts& bursts);
    /// Builds at once what is still missing; false when the programs do not build on this GL.
    bool Ready();
    bool SurfacesBuilt() const { return surfaces_ == Surfaces::Built; }

    /// Draws into target, of the given size, and adds the cost to stats; the surfaces only when asked to, the
    /// sky always. Needs Ready().
    void Draw(const DrawList& list, const ViewSetup& view, const LightSetup& light, const Color& skyHorizon,
              const Color& skyTop, const LightBursts& bursts, bool surfaces, GLuint target, int width, int height,
              FrameStats& stats);
    /// Smooths the edges of the scene picture in sceneColor while copying it into target.
    void AntiAlias(GLuint sceneColor, GLuint target, int width, int height);
    /// Draws the finished frame in finalColor into the window. A draw of our own rather than a framebuffer blit,
    /// which the software rasteriser answers by building a shader of its own on the first frame.
    void Present(GLuint finalColor, int width, int height);

private:
    /// Where a lit program takes a material.
    struct MaterialSlots {
        GLint color, emission, terms;
    };
    enum class Pass { Shadow, Lit };

    enum class Surfaces { NotBuilt, Built, Failed };

    void BuildNextSurfaceProgram();
    bool BuildSurfaceStep(int step);
    bool FinishSurfaces();
    /// The lit opaque batches, after the shadow map.
    void DrawSurfaces(const DrawList& list, const ViewSetup& view, const LightSetup& light, const Color& skyHorizon,
                      const Color& skyTop, const Vector3& toLight, bool shadows, FrameStats& stats);
    void DrawBatches(const std::vector<DrawBatch>& batches, Pass pass, FrameStats& stats);
    void SetMaterial(const MaterialSlots& slots, const Material* material);
    /// Binds the material's texture to unit 0; false when it has none.
    bool BindTexture(const Material* material);
    void UploadInstances(const DrawList& list);

    bool es_ = false;
    Surfaces surfaces_ = Surfaces::NotBuilt;
    int surfaceStep_ = 0;  ///< The next step of BuildSurfaceStep.
    GlProgram lit_;
    GlProgram litTextured_;
    GlProgram litTiled_;
    GlProgram glass_;
    GlProgram sphere_;
    GlProgram depth_;
    GlProgram sphereDepth_;
    GlProgram sky_;
    GlProgram fxaa_;
    GlProgram present_;
    MaterialSlots litSlots_{};
    MaterialSlots litTexturedSlots_{};
    MaterialSlots litTiledSlots_{};
    MaterialSlots glassSlots_{};
    std::unique_ptr<ShadowMap> shadow_;
    MeshBuffers meshes_;
    TextureCache textures_;
    GLuint instanceBuffer_ = 0;
    GLsizeiptr instanceCapacity_ = 0;
    GLuint emptyVao_ = 0;
    BurstPass bursts_;
    BallBuffer discs_;  ///< Balls among the shadow casters.
    BallBuffer balls_;  ///< Balls in the main view.
    std::size_t instanceCursor_ = 0;   ///< The instance buffer's next matrix for the pass being drawn.
    std::size_t casterInstances_ = 0;  ///< Matrices of shadow casters at the start of the buffer.
    std::size_t ballCursor_ = 0;       ///< The next ball of the pass being drawn in its ball buffer.
};

}  // namespace vekt
