/*
 * Runs the JSON files under scenes/ and prefabs/ through the engine's loaders and gathers their
 * errors in one list. Run checks all scenes first, then all prefabs, and the current SceneManager
 * is cleared after each file. The constructor redirects the shared asset folder to the root and
 * the destructor sets it again, so other code that loads assets is affected for as long as a
 * checker lives.
 */
#include "SceneChecker.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PrefabAsset.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt {

namespace fs = std::filesystem;

namespace {
// Resolves links and ".." as far as the path exists, and falls back to a purely textual clean-up
// when the file system reports an error. The root needs one settled spelling because file names
// are later made relative to it by text alone.
fs::path Normal(const fs::path& p) {
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : canonical;
}
}  // namespace

SceneChecker::SceneChecker(fs::path assetRoot) : root_(Normal(assetRoot)) {
    // Every reference in the tree (prefabs, sprites, sounds) resolves inside it, never in the game's own folder.
    SetAssetFolder(root_);
    Prefab::ForgetLoaded();
}

SceneChecker::~SceneChecker() {
    Prefab::ForgetLoaded();
    SetAssetFolder({});
}

std::vector<fs::path> SceneChecker::FilesBelow(const std::string& folder,
                                               std::vector<LoadError>& faults) const {
    std::vector<fs::path> files;
    const fs::path dir = root_ / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        faults.push_back({PathToUtf8(dir), "", "no such folder"});
        return files;
    }
    // Stepping with increment(ec) ends the loop on a failure instead of throwing. The files found
    // up to then are kept and still checked, and the failure is added as a fault. Linked folders
    // are listed under the link's own path, so their files still start with root_.
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::follow_directory_symlink, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    if (ec) faults.push_back({PathToUtf8(dir), "", "cannot list the folder: " + ec.message()});
    // Directory order is unspecified; sorting makes the faults come out in the same order on each
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string SceneChecker::AssetPath(const fs::path& file) const {
    return PathToUtf8(file.lexically_relative(root_));
}

void SceneChecker::Keep(std::vector<LoadError> errors, std::vector<LoadError>& faults) const {
    for (LoadError& e : errors) {
        // Errors name files relative to the root, so "prefabs/a.json" becomes the root followed by
        // that path. A name that is already absolute passes through unchanged, because joining
        // with an absolute path yields that path.
        e.file = PathToUtf8(root_ / PathFromUtf8(e.file));
        faults.push_back(std::move(e));
    }
}

void SceneChecker::CheckScene(const fs::path& file, std::vector<LoadError>& faults) {
    // Counted before loading, so a scene that fails is part of the total too.
    ++scenes_;
    SceneManager& scenes = SceneManager::Current();
    // The name LoadScene takes: the path below scenes/ without ".json".
    const fs::path relative = file.lexically_relative(root_ / "scenes");
    // For scenes/menu/a.json the name is "menu/a"; for a file directly in scenes/ the parent part
    // is empty and the name is just "a".
    Keep(scenes.LoadSceneNow(PathToUtf8(relative.parent_path() / relative.stem())), faults);
    // Each file is checked on its own, as at start-up: nothing survives into the next one.
    scenes.Clear();
}

void SceneChecker::CheckPrefab(const fs::path& file, std::vector<LoadError>& faults) {
    ++prefabs_;
    const std::string path = AssetPath(file);
    std::vector<LoadError> errors;
    // Loading and building add to the same list. A prefab that tests false is not built, so its
    // load errors are the ones reported.
    const Prefab prefab = Prefab::Load(path, errors);
    // Built the way Instantiate builds it, keeping the faults instead of printing them.
    if (GameObject* root = prefab ? SceneBuilder::BuildPrefab(*prefab.Asset(), nullptr, errors) : nullptr) {
        Destroy(root);
    }
    Keep(std::move(errors), faults);
    SceneManager::Current().Clear();
}

std::vector<LoadError> SceneChecker::Run() {
    std::vector<LoadError> faults;
    for (const fs::path& file : FilesBelow("scenes", faults)) CheckScene(file, faults);
    for (const fs::path& file : FilesBelow("prefabs", faults)) CheckPrefab(file, faults);
    return faults;
}

}  // namespace vekt
