#pragma once

#include <string>

namespace vekt {

/// The widget layer's entry points for the main loop, tools and tests.
class Widgets {
public:
    /// The input stage of a frame: lays out the canvases (size notices), routes pointer presses and feeds the
    /// key and controller buttons. The main loop calls it right after the platform's events, before any Update.
    static void BeginFrame();

    /// Presses and releases the Button or Toggle at objectPath (from the top level) through the same calls a real
    /// press makes; answers whether a clickable (active, enabled, interactable) Button or Toggle was there.
    static bool Click(const std::string& objectPath);
};

}  // namespace vekt
