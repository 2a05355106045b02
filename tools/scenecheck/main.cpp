// Loads every scene and prefab of an asset folder and fails on any that does not load.
//   vekt-scenecheck [asset-folder]     (default: the game's own asset folder)
#include <cstdio>
#include <filesystem>

#include "SceneChecker.h"
#include "ScratchFolder.h"
#include "platform/app/Application.h"
#include "platform/core/CrashHandler.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

int main(int argc, char** argv) {
    vekt::CrashHandler::Install();
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [asset-folder]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argc == 2 ? vekt::PathFromUtf8(argv[1]) : vekt::AssetFolder();
    vekt::ScratchFolder scratch;
    vekt::ApplicationOptions options;
    options.preferenceFile = scratch.path / "prefs.sqlite3";
    options.seed = 1;
    int faultCount = 0;
    {
        vekt::Application app(options);
        vekt::SceneChecker checker(root);
        const auto faults = checker.Run();
        for (const auto& fault : faults) std::fprintf(stderr, "%s\n", fault.ToString().c_str());
        faultCount = static_cast<int>(faults.size());
        std::printf("vekt-scenecheck: %d scenes, %d prefabs in %s: %d faults\n", checker.ScenesChecked(),
                    checker.PrefabsChecked(), vekt::PathToUtf8(root).c_str(), faultCount);
    }
    return faultCount == 0 ? 0 : 1;
}
