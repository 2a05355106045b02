#pragma once

union SDL_Event;

namespace vekt {

/// Feeds the platform's events into the input state the game reads (Input, VirtualButtons).
class InputSystem {
public:
    /// Starts watching game controllers, once a process and only with a window to take their events. The
    /// application asks for it after its first picture, as opening them scans the devices.
    static void OpenControllers();
    /// Takes one event; answers whether it was input.
    static bool HandleEvent(const SDL_Event& event);
    /// Ends the frame: what went down or up is forgotten, lifted fingers are gone.
    static void EndFrame();
    /// Releases everything: no button, key or finger is down.
    static void Reset();
};

}  // namespace vekt
