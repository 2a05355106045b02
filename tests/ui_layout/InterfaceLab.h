#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "support/ProcessFolder.h"

namespace vekt {

/// An application of the given screen size, headless or with an offscreen window, and a preference file of
/// its own in the temporary folder, so the records boards of the results menu never touch the player's store.
inline ApplicationOptions LabOptions(int width, int height, bool window = false) {
    ApplicationOptions options;
    options.windowWidth = width;
    options.windowHeight = height;
    options.openWindow = window;
    options.seed = 1;
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string file = "vekt-ui-layout-" + test + ".db";
    for (char& c : file) {
        if (c == '/') c = '_';
    }
    options.preferenceFile = ProcessFolder() / file;
    std::filesystem::remove(options.preferenceFile);
    return options;
}

/// Calls fn on the object and on everything below it, shown or not.
inline void ForEachObject(GameObject& o, const std::function<void(GameObject&)>& fn) {
    fn(o);
    for (const auto& child : o.children()) ForEachObject(*child, fn);
}

/// The interface lab scene (the interface prefab over a plain camera) loaded from its file.
class InterfaceLab {
public:
    explicit InterfaceLab(ApplicationOptions options) : app(std::move(options)) {}

    /// Builds the lab scene; every fault in its data fails the test.
    void Load() {
        const auto errors = SceneBuilder::BuildSceneFile("scenes/InterfaceLab.json");
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    }
    GameObject* Object(const std::string& path) {
        GameObject* o = app.Scenes().Find("Interface/" + path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    template <class T>
    T& Get(const std::string& path) {
        GameObject* o = Object(path);
        T* c = o ? o->GetComponent<T>() : nullptr;
        if (!c) {
            ADD_FAILURE() << path << " has no such component";
            throw std::runtime_error(path);
        }
        return *c;
    }

    Application app;
};

/// A level template of the game, in the order of the game flow manager's list.
struct LevelTemplate {
    std::string path;
    std::string nameID;
};

/// The game scene's level templates with the name identifier of each, read from the asset files.
std::vector<LevelTemplate> GameLevelTemplates();

}  // namespace vekt
