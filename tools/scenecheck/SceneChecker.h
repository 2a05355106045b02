#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/LoadError.h"

namespace vekt {

/// Loads every scene (below scenes/) and every prefab (below prefabs/) of an asset folder the way the game
/// does, and gathers what does not load. Needs a current Application.
class SceneChecker {
  public:
    /// Checks the tree under assetRoot; the game's own asset folder loads scenes by name, as the game does.
    explicit SceneChecker(std::filesystem::path assetRoot);

    /// Loads everything; answers the faults, each naming the file and the place in it.
    std::vector<LoadError> Run();
    int ScenesChecked() const { return scenes_; }
    int PrefabsChecked() const { return prefabs_; }

  private:
    /// The JSON files below a folder of the root, in path order; a missing folder is a fault.
    std::vector<std::filesystem::path> FilesBelow(const std::string& folder,
                                                  std::vector<LoadError>& faults) const;
    /// The name a file is loaded by: below the game's asset folder its relative path, elsewhere its full
    /// path.
    std::string AssetPath(const std::filesystem::path& file) const;
    void CheckScene(const std::filesystem::path& file, std::vector<LoadError>& faults);
    void CheckPrefab(const std::filesystem::path& file, std::vector<LoadError>& faults);

    std::filesystem::path root_;
    bool gameAssets_ = false;
    int scenes_ = 0;
    int prefabs_ = 0;
};

}  // namespace vekt
