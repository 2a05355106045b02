#pragma once

union SDL_Event;

namespace vekt {

/// Feeds the platform's events into the input state the game reads.
class InputSystem {
public:
    /// Starts a frame: what went down or up last frame is forgotten.
    static void BeginFrame();
    /// Takes one event; answers whether it was input.
    static bool HandleEvent(const SDL_Event& event);
    static void EndFrame();
    static void Reset();
};

}  // namespace vekt
