#pragma once

#include <string>

namespace vekt {

/// Named buttons pressed by on-screen controls, keys or tools, read by name.
class VirtualButtons {
public:
    static void SetHeld(const std::string& name, bool held);
    /// Held this frame: held now, or pressed this frame and let go again since.
    static bool GetButton(const std::string& name);
    /// Went down this frame.
    static bool GetButtonDown(const std::string& name);
    /// Ends the frame, and with it this frame's presses.
    static void EndFrame();
    static void ReleaseAll();
};

}  // namespace vekt
