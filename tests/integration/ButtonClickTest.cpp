#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioVoices.h"
#include "platform/audio/SineClip.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Folders.h"
#include "platform/storage/TempFolder.h"
#include "platform/widgets/Button.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

// Each asset is built in an application of its own, as the game would show it. A button's click listeners are
// raised before any frame, so the ones found are those of the data alone, not of a menu's code.
class ButtonClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped click is shorter than a slow test's pause between two clicks; a long stand-in keeps
        // every click sounding until the count is read.
        WriteSineWav(folder / "long.wav", 600.0, 8000);
        longClick = AudioClip::LoadFile(folder / "long.wav");
        ASSERT_TRUE(longClick);
    }
    ApplicationOptions Options() const {
        ApplicationOptions options;
        options.seed = 7;
        options.preferenceFile = folder / "store.sqlite3";
        return options;
    }

    /// Clicks every button below the roots and names those that started no click.
    std::vector<std::string> SilentButtons(const std::vector<GameObject*>& roots) {
        std::vector<AudioSource*> sources;
        std::vector<Button*> buttons;
        for (GameObject* root : roots) {
            root->GetComponentsInChildren(sources);
            root->GetComponentsInChildren(buttons);
        }
        for (AudioSource* source : sources) {
            if (source->clip && source->clip->name == "button_click") source->clip = longClick;
        }
        std::vector<std::string> silent;
        for (Button* button : buttons) {
            // The voice pool is fixed: clicks left sounding from earlier buttons would take every voice.
            AudioVoices::StopAll();
            const int before = AudioVoices::Sounding(*longClick);
            button->onClick.Invoke();
            if (AudioVoices::Sounding(*longClick) != before + 1) silent.push_back(button->gameObject().name);
        }
        clicked += static_cast<int>(buttons.size());
        return silent;
    }

    TempFolder folder;
    std::shared_ptr<const AudioClip> longClick;
    int clicked = 0;
};

TEST_F(ButtonClickTest, EveryButtonOfEverySceneAndPrefabClicks) {
    for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        ApplicationOptions options = Options();
        options.firstScene = entry.path().stem().string();
        Application app(options);
        const auto errors = app.LoadFirstScene();
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
        EXPECT_EQ(SilentButtons(app.Scenes().RootObjects()), std::vector<std::string>{}) << entry.path();
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetFolder() / "prefabs")) {
        if (entry.path().extension() != ".json") continue;
        Application app(Options());
        const std::string prefab = std::filesystem::relative(entry.path(), AssetFolder()).generic_string();
        const auto errors = BuildSceneText(R"({"objects": [{"prefab": ")" + prefab + R"("}]})", "prefab-lab");
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
        EXPECT_EQ(SilentButtons(app.Scenes().RootObjects()), std::vector<std::string>{}) << prefab;
    }
    EXPECT_GT(clicked, 30) << "the language buttons, and the interface's in both scenes that hold it and alone";
}

}  // namespace
}  // namespace vekt
