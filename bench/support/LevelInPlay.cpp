#include "support/LevelInPlay.h"

#include <filesystem>
#include <string>

#include "support/ProcessFolder.h"

#include "game_flow/RudeRuruManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Widgets.h"

namespace vekt {
namespace {

bool ClickWhenShown(Application& app, const std::string& path) {
    const auto shown = [&app, &path] {
        GameObject* button = app.Scenes().Find(path);
        return button && button->activeInHierarchy();
    };
    // A menu wires its buttons in its first frame after it opens.
    if (!app.StepUntil(shown, 600)) return false;
    app.Frame();
    return Widgets::Click(path);
}

// A store of its own for each game opened, so none offers to continue the game the one before left.
std::filesystem::path FreshStore() {
    static int opened = 0;
    const std::filesystem::path folder = ProcessFolder() / ("game-" + std::to_string(++opened));
    std::filesystem::create_directories(folder);
    return folder / "store.sqlite3";
}

}  // namespace

std::unique_ptr<Application> OpenBrannock(ApplicationOptions options, RudeRuruManager*& manager) {
    options.firstScene = "Brannock";
    if (options.preferenceFile.empty()) options.preferenceFile = FreshStore();
    auto app = std::make_unique<Application>(options);
    app->LoadFirstScene();
    app->Frame();
    GameObject* object = app->Scenes().Find("Game Manager");
    manager = object ? object->GetComponent<RudeRuruManager>() : nullptr;
    return app;
}

bool EnterFirstLevel(Application& app) {
    return ClickWhenShown(app, "Interface/GameTypeMenu/Panel/BtnSequential") &&
           ClickWhenShown(app, "Interface/ReadyMenu/Panel/BtnStart");
}

}  // namespace vekt
