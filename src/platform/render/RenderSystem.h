#pragma once

#include <memory>
#include <string>

union SDL_Event;

namespace vekt {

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
    bool OpenWindow(const std::string& title, int width, int height);
    bool HasWindow() const;
    /// Takes the window's own events (resize, full screen, screenshot keys); answers whether it took this one.
    bool HandleEvent(const SDL_Event& event);
    /// Draws the frame, bodies placed alpha of the way between their last two physics steps, and presents it.
    void Render(float alpha);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vekt
