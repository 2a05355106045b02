#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace vekt {

/// A fresh folder under the system's temporary folder, removed with everything in it. Holds the checker's
/// preference store, so that loading scenes never touches the player's own.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "vekt-scenecheck-XXXXXX").string();
        if (mkdtemp(name.data())) path = name;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace vekt
