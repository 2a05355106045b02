#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/input/KeyBindings.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/FlatPass.h"
#include "platform/render/FlatSky.h"
#include "platform/render/FrameTargets.h"
#include "platform/render/Light.h"
#include "platform/render/LightBursts.h"
#include "platform/render/PngFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt {

namespace {

RenderSystem* g_current = nullptr;

// Building programs a frame may take, about a quarter of a frame at 60 a second.
constexpr double kSurfaceBuildSeconds = 0.004;

// Desktop GL 3.3 core first; GL ES 3.0 where that is all there is. Both run the same shaders.
bool CreateWindowAndContext(const std::string& title, int width, int height, bool es, SDL_Window*& window,
                            SDL_GLContext& context) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn off-window and copied in, so the window needs no depth of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return false;
    context = SDL_GL_CreateContext(window);
    if (context) return true;
    SDL_DestroyWindow(window);
    window = nullptr;
    return false;
}

// The view when no camera is enabled: from the origin along +Z, as a default camera would see.
ViewSetup DefaultView(float aspect, int height) {
    ViewSetup view;
    view.view = glm::scale(Matrix4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    view.projection = glm::perspective(60.0f * Mathf::Deg2Rad, aspect, 0.1f, 500.0f);
    view.tanHalfFov = std::tan(30.0f * Mathf::Deg2Rad);
    view.heightPixels = height;
    return view;
}

}  // namespace

/// What lives only while the GL context does.
struct GpuState {
    FrameTargets targets;
    SceneRenderer scene;
    FlatPass flat;
};

struct RenderSystem::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    std::unique_ptr<GpuState> gpu;
    DrawList list;
    std::vector<std::pair<int, std::function<void(int, int)>>> overlays;
    int nextOverlay = 1;
    FrameStats stats;
    LightBursts bursts;
    ScreenshotReport screenshot;
    bool pictureShown = false;
    /// The last frame was the flat pass straight into the window, with this sky; not in the final target.
    bool drewFlat = false;
    std::vector<FlatVertex> sky;
    bool flatWarmed = false;

    /// The flat pass: the sky, then the overlays, into the bound framebuffer.
    void DrawFlat(int width, int height) {
        gpu->flat.Begin(width, height, sky);
        gpu->flat.Draw(gpu->flat.White(), 0, static_cast<int>(sky.size()));
        DrawOverlays(width, height);
    }

    void DrawOverlays(int width, int height) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // A pass may remove itself or add another; run the list as it stood.
        const auto passes = overlays;
        for (const auto& [id, draw] : passes) draw(width, height);
        glDisable(GL_BLEND);
        // Code that sets up vertex arrays after this must not write into the flat pass's.
        glBindVertexArray(0);
    }

    void Close() {
        gpu.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        context = nullptr;
        window = nullptr;
        videoStarted = false;
    }
};

RenderSystem::RenderSystem() : impl_(std::make_unique<Impl>()) {}

RenderSystem::~RenderSystem() {
    impl_->Close();
    if (g_current == this) g_current = nullptr;
}

RenderSystem* RenderSystem::Current() { return g_current; }
void RenderSystem::SetCurrent(RenderSystem* system) { g_current = system; }

bool RenderSystem::StartVideo() {
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool RenderSystem::OpenWindow(const std::string& title, int width, int height) {
    Impl& s = *impl_;
    if (s.window) return true;
    if (!StartVideo()) {
        Log::Error("vekt: no display: %s\n", SDL_GetError());
        return false;
    }
    s.videoStarted = true;
    bool es = false;
    if (!CreateWindowAndContext(title, width, height, false, s.window, s.context)) {
        // The desktop attempt's reason is the one to give; the fallback's would overwrite it.
        const std::string reason = SDL_GetError();
        es = true;
        if (!CreateWindowAndContext(title, width, height, true, s.window, s.context)) {
            Log::Error("vekt: OpenGL 3.3 is not available: %s\n", reason.c_str());
            s.Close();
            return false;
        }
    }
    // Adaptive sync where the driver has it, plain sync otherwise.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    s.gpu = std::make_unique<GpuState>();
    s.gpu->scene.Create(es);
    if (!s.gpu->flat.Create(es)) {
        Log::Error("vekt: the renderer's shaders do not build on this GL\n");
        s.Close();
        return false;
    }
    return true;
}

bool RenderSystem::HasWindow() const { return impl_->window != nullptr; }

bool RenderSystem::HandleEvent(const SDL_Event& event) {
    if (!impl_->window || event.type != SDL_KEYDOWN) return false;
    const auto key = static_cast<Key>(event.key.keysym.scancode);
    const bool fullScreen = KeyBindings::KeyOf(KeyBindings::kFullScreen) == key;
    if (!fullScreen && KeyBindings::KeyOf(KeyBindings::kScreenshot) != key) return false;
    if (event.key.repeat) return true;
    if (fullScreen) {
        SetFullscreen(!IsFullscreen());
        return true;
    }
    ScreenshotReport& report = impl_->screenshot;
    report.file = SaveScreenshotToUserFolder();
    ++report.count;
    if (!report.file.empty()) Log::Info("vekt: screenshot %s\n", PathToUtf8(report.file).c_str());
    return true;
}

void RenderSystem::Render(float /*alpha: bodies are read already interpolated from the physics world*/) {
    Impl& s = *impl_;
    if (!s.window) return;
    const int width = DrawableWidth();
    const int height = DrawableHeight();
    // A minimised window has nothing to draw into.
    if (width <= 0 || height <= 0) return;
    GpuState& gpu = *s.gpu;
    // What the first picture did without is built on the frames after it, a few milliseconds' worth a frame,
    // rather than all of it on the first frame that draws a surface.
    if (s.pictureShown) gpu.scene.BuildSurfacePrograms(kSurfaceBuildSeconds);
    // The interface over a 3D frame goes into the final target, for which the software rasteriser generates the
    // flat program's code again: a draw of nothing there, once the 3D programs are built, does it before a level.
    if (gpu.scene.SurfacesBuilt() && !s.flatWarmed) {
        s.flatWarmed = true;
        gpu.targets.Resize(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.targets.Final());
        gpu.flat.Begin(width, height, std::vector<FlatVertex>(3, FlatVertex{}));
        gpu.flat.Draw(gpu.flat.White(), 0, 3);
        glBindVertexArray(0);
        glDisable(GL_BLEND);
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(height);

    Camera* camera = Camera::Main();
    ViewSetup view = DefaultView(aspect, height);
    Color horizon = Camera{}.background;
    Color top = Camera{}.backgroundTop;
    if (camera) {
        view.view = camera->ViewMatrix();
        view.projection = camera->ProjectionMatrix(aspect);
        view.eye = camera->transform().position();
        view.tanHalfFov = std::tan(Mathf::Clamp(camera->fieldOfView, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad);
        horizon = camera->background;
        top = camera->backgroundTop;
    }
    s.list.Build(view, camera != nullptr, aspect);

    LightSetup light;
    if (Light* sun = Light::Main()) {
        light.direction = sun->Direction();
        light.color = {sun->color.r * sun->intensity, sun->color.g * sun->intensity, sun->color.b * sun->intensity};
        light.shadows = sun->shadows;
    } else {
        light.color = Color::Black();
        light.shadows = false;
    }

    s.stats = {};
    s.bursts.Advance(Time::DeltaTime());
    const bool surfaces = SceneRenderer::SurfacesWanted(s.list, s.bursts);
    const bool sun = light.color.r > 0.0f || light.color.g > 0.0f || light.color.b > 0.0f;
    // Sky without a sun and the interface, the start-up screen, are one flat pass straight into the window, and
    // need none of the 3D programs; so does everything when those do not build here.
    s.drewFlat = !(surfaces || sun) || !gpu.scene.Ready();
    if (s.drewFlat) {
        s.sky.clear();
        FlatSky::Build(glm::inverse(view.projection * view.view), horizon, top, width, height, s.sky);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        s.DrawFlat(width, height);
    } else {
        gpu.targets.Resize(width, height);
        // Sky alone has no edges to smooth, so it goes straight into the final picture.
        gpu.scene.Draw(s.list, view, light, horizon, top, s.bursts, surfaces,
                       surfaces ? gpu.targets.Scene() : gpu.targets.Final(), width, height, s.stats);
        // Edge smoothing as a post pass: multisampling would cost a software rasteriser about twice the frame.
        if (surfaces) gpu.scene.AntiAlias(gpu.targets.SceneColor(), gpu.targets.Final(), width, height);
        s.DrawOverlays(width, height);
        gpu.scene.Present(gpu.targets.FinalColor(), width, height);
    }
    SDL_GL_SwapWindow(s.window);
    s.pictureShown = true;

    s.list.SendVisibilityNotices();
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path) const {
    Impl& s = *impl_;
    if (!s.window || !s.pictureShown || DrawableWidth() <= 0 || DrawableHeight() <= 0) return false;
    // A flat frame went into the window, whose pixels are gone once it is shown: it is drawn again, the same,
    // into the final target.
    if (s.drewFlat) {
        s.gpu->targets.Resize(DrawableWidth(), DrawableHeight());
        glBindFramebuffer(GL_FRAMEBUFFER, s.gpu->targets.Final());
        s.DrawFlat(s.gpu->targets.Width(), s.gpu->targets.Height());
        // The software rasteriser's read-back does not always wait for this draw into a target it showed
        // before; a screenshot can wait.
        glFinish();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const int width = s.gpu->targets.Width();
    const int height = s.gpu->targets.Height();
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.gpu->targets.Final());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The frame is opaque on screen whatever blending left in its alpha.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return WritePng(path, width, height, pixels.data());
}

std::filesystem::path RenderSystem::SaveScreenshotToUserFolder() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path folder = UserDataFolder() / "screenshots";
    std::filesystem::path path = folder / (std::string("vekt-") + stamp + ".png");
    // Two shots in the same second get numbered rather than overwritten.
    for (int n = 2; FileExists(path); ++n) path = folder / (std::string("vekt-") + stamp + "-" + std::to_string(n) + ".png");
    return SaveScreenshot(path) ? path : std::filesystem::path{};
}

const ScreenshotReport& RenderSystem::LastScreenshot() const { return impl_->screenshot; }

const FrameStats& RenderSystem::LastFrameStats() const { return impl_->stats; }

bool RenderSystem::SurfacesBuilt() const { return impl_->gpu && impl_->gpu->scene.SurfacesBuilt(); }

FlatPass* RenderSystem::Flat() { return impl_->gpu ? &impl_->gpu->flat : nullptr; }

LightBursts& RenderSystem::Bursts() { return impl_->bursts; }

int RenderSystem::AddOverlay(std::function<void(int width, int height)> draw) {
    const int id = impl_->nextOverlay++;
    impl_->overlays.emplace_back(id, std::move(draw));
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(impl_->overlays, [id](const auto& entry) { return entry.first == id; });
}

int RenderSystem::DrawableWidth() const {
    int width = 0;
    if (impl_->window) SDL_GL_GetDrawableSize(impl_->window, &width, nullptr);
    return width;
}

int RenderSystem::DrawableHeight() const {
    int height = 0;
    if (impl_->window) SDL_GL_GetDrawableSize(impl_->window, nullptr, &height);
    return height;
}

void RenderSystem::SetWindowSize(int width, int height) {
    if (impl_->window) SDL_SetWindowSize(impl_->window, width, height);
}

void RenderSystem::SetFullscreen(bool fullscreen) {
    if (impl_->window) SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool RenderSystem::IsFullscreen() const {
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

SDL_Window* RenderSystem::Window() const { return impl_->window; }

}  // namespace vekt
