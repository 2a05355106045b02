#pragma once

#include <string>

namespace vekt {

/// Named buttons pressed by on-screen controls, keys or tools, read by name.
class VirtualButtons {
public:
    static void SetHeld(const std::string& name, bool held);
    /// Held this frame.
    static bool GetButton(const std::string& name);
    /// Went down this frame.
    static bool GetButtonDown(const std::string& name);
    /// Ends the frame: what is held now is what was held, for GetButtonDown.
    static void EndFrame();
    static void ReleaseAll();
};

}  // namespace vekt
