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
    /// Checks the tree under assetRoot alone: while the checker lives, every asset loads from there.
    explicit SceneChecker(std::filesystem::path assetRoot);
    ~SceneChecker();
    SceneChecker(const SceneChecker&) = delete;
    SceneChecker& operator=(const SceneChecker&) = delete;

    /// Loads everything; answers the faults, each naming the file and the place in it.
    std::vector<LoadError> Run();
    int ScenesChecked() const { return scenes_; }
    int PrefabsChecked() const { return prefabs_; }

  private:
    /// The JSON files below a folder of the root, in path order; a missing folder is a fault.
    std::vector<std::filesystem::path> FilesBelow(const std::string& folder,
                                                  std::vector<LoadError>& faults) const;
    /// The name a file is loaded by: its path below the root.
    std::string AssetPath(const std::filesystem::path& file) const;
    /// Adds a file's faults, each naming its file by its full path.
    void Keep(std::vector<LoadError> errors, std::vector<LoadError>& faults) const;
    void CheckScene(const std::filesystem::path& file, std::vector<LoadError>& faults);
    void CheckPrefab(const std::filesystem::path& file, std::vector<LoadError>& faults);

    std::filesystem::path root_;
    int scenes_ = 0;
    int prefabs_ = 0;
};

}  // namespace vekt
