#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace vekt {

class FlatPass;
class LightBursts;

/// What the last frame drawn cost.
struct FrameStats {
    int drawCalls = 0;       ///< Draw calls of the 3D passes (shadow and main), overlays not counted.
    long long triangles = 0; ///< Triangles those calls submitted.
};

/// What became of the last screenshot the screenshot key asked for.
struct ScreenshotReport {
    int count = 0;               ///< Screenshots asked for by the key since the window opened.
    std::filesystem::path file;  ///< The file written; empty when the last one could not be saved.
};

/// The window, its GL context and the drawing of each frame. Headless applications make none.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current();
    static void SetCurrent(RenderSystem* system);

    /// Opens the window; false (with one line on stderr) when there is no display.
    /// Starts SDL's video with the settings it reads only at start; each call is undone by one
    /// SDL_QuitSubSystem(SDL_INIT_VIDEO).
    static bool StartVideo();
    bool OpenWindow(const std::string& title, int width, int height);
    bool HasWindow() const;
    /// Takes the window's own events: the keys bound to full screen and to a screenshot (KeyBindings); answers
    /// whether it took this one.
    bool HandleEvent(const SDL_Event& event);
    /// Draws the frame, bodies placed alpha of the way between their last two physics steps, and presents it.
    void Render(float alpha);

    /// Writes the last frame drawn (overlays included) as a PNG; answers whether it could. A failed write says why
    /// on stderr.
    bool SaveScreenshot(const std::filesystem::path& path) const;
    /// Saves a screenshot named by the time into screenshots/ of the per-user folder; answers its path or empty.
    std::filesystem::path SaveScreenshotToUserFolder() const;
    /// The last screenshot the key asked for, for a note on screen to tell the player.
    const ScreenshotReport& LastScreenshot() const;
    const FrameStats& LastFrameStats() const;
    /// Whether the programs that draw the 3D scene are built. The first picture, sky and overlays, needs none
    /// of them; they are built on the frames after it, or at once by the first frame that has a surface or a sun.
    bool SurfacesBuilt() const;
    /// The pass the interface draws with, sharing the start-up frame's program and state; null when no window
    /// is open.
    FlatPass* Flat();
    /// Flashes of light drawn in the scene, aged by the game clock each frame.
    LightBursts& Bursts();

    /// Adds a drawing pass run after the 3D scene, before the frame is shown, with the drawable size in pixels.
    /// Passes run in the order added, with depth testing off and alpha blending on. Answers an id for removal.
    int AddOverlay(std::function<void(int width, int height)> draw);
    void RemoveOverlay(int id);

    /// The size of the drawing surface in pixels (larger than the window's size on high-density screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    /// Resizes the window, in window units.
    void SetWindowSize(int width, int height);
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    /// Null when no window is open.
    SDL_Window* Window() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vekt
