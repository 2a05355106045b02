#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/ChildProcess.h"

namespace vekt {

/// An X server of its own (Xvfb) on the first free display, stopped when this goes.
class VirtualDisplay {
public:
    /// The server program, or empty when it is not installed.
    static std::filesystem::path ServerProgram();

    /// serverOptions go to Xvfb as they are, e.g. {"-extension", "GLX"} for a display without OpenGL.
    VirtualDisplay(const std::filesystem::path& folder, const std::vector<std::string>& serverOptions = {});
    /// ":N", or empty when the server did not start.
    const std::string& Name() const { return name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

}  // namespace vekt
