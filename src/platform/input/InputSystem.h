#pragma once

union SDL_Event;

namespace vekt {

/// Feeds the platform's events into the input state the game reads (Input, VirtualButtons).
class InputSystem {
public:
    /// Starts a frame; edges seen since the last EndFrame (injected between frames too) stay visible.
    static void BeginFrame();
    /// Takes one event; answers whether it was input.
    static bool HandleEvent(const SDL_Event& event);
    /// Ends the frame: what went down or up is forgotten, lifted fingers are gone.
    static void EndFrame();
    /// Releases everything: no button, key or finger is down.
    static void Reset();
};

}  // namespace vekt
