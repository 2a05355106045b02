#pragma once

#include <filesystem>
#include <string>

namespace vekt::spritegen {

/// The folder of committed pictures: written from the catalog, or compared with what the catalog draws.
class SpriteFolder {
  public:
    explicit SpriteFolder(std::filesystem::path folder);

    /// Draws every picture into the folder and writes its README; false (with a message) on a write failure.
    bool Write() const;
    /// True when every picture and the README match what Write would produce; each mismatch is reported.
    bool Check() const;

  private:
    static std::string ReadmeText();

    std::filesystem::path folder_;
};

}  // namespace vekt::spritegen
