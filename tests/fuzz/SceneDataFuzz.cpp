// Asset JSON through the scene builder with every component type of the game. The input holds a scene and
// two prefab files it may name ("prefabs/A.json", "prefabs/B.json"), so that prefab cycles can be reached.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzInput.h"
#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Folders.h"
#include "platform/storage/TempFolder.h"

namespace {

struct World {
    vekt::TempFolder home;
    vekt::TempFolder assets;
    vekt::Application app;

    World() : app(Options(home)) {
        std::filesystem::create_directories(assets / "scenes");
        std::filesystem::create_directories(assets / "prefabs");
        vekt::SetAssetFolder(assets.Path());
    }
    static vekt::ApplicationOptions Options(const vekt::TempFolder& home) {
        vekt::ApplicationOptions options;
        options.preferenceFile = home / "prefs.sqlite3";
        options.seed = 1;
        return options;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const char* const files[] = {"scenes/Fuzz.json", "prefabs/A.json", "prefabs/B.json"};
    const auto parts = vekt::SplitFuzzInput(data, size, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        std::ofstream(world.assets / files[i], std::ios::binary | std::ios::trunc) << (i < parts.size() ? parts[i] : "");
    }
    vekt::SceneManager& scenes = world.app.Scenes();
    scenes.LoadSceneNow("Fuzz");
    scenes.Clear();
    if (const vekt::Prefab prefab = vekt::Prefab::Load(files[1])) {
        if (vekt::GameObject* copy = vekt::Instantiate(prefab)) vekt::Destroy(copy);
    }
    scenes.Clear();
    vekt::Prefab::ForgetLoaded();
    return 0;
}
