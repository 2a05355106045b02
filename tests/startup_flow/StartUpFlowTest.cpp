#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/Widgets.h"
#include "startup/LocalizationManager.h"
#include "startup/MenuSelectLanguage.h"
#include "support/ProcessFolder.h"

namespace vekt {
namespace {

constexpr const char* kLanguageMenu = "LanguageCanvas/LanguageMenu";

/// The application as a player starts it: the start-up scene first, over a preference file of its own.
class StartUpFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        file =
            ProcessFolder() / (std::string("vekt-startup-") +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite3");
        std::filesystem::remove(file);
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove(file);
    }
    void Launch() {
        app.reset();
        ApplicationOptions options;
        options.preferenceFile = file;
        options.firstScene = "StartUp";
        app = std::make_unique<Application>(options);
        const auto errors = app->LoadFirstScene();
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    }
    bool LanguageMenuShown() {
        GameObject* menu = app->Scenes().Find(kLanguageMenu);
        return menu && menu->GetComponent<MenuSelectLanguage>()->IsShown();
    }
    bool InGame() { return app->Scenes().ActiveSceneName() == "Brannock"; }

    std::filesystem::path file;
    std::unique_ptr<Application> app;
};

TEST_F(StartUpFlowTest, AFirstRunAsksForTheLanguageAndChoosingJapaneseOpensTheGameInJapanese) {
    Launch();
    app->StepFrames(3);
    EXPECT_TRUE(LanguageMenuShown());
    EXPECT_FALSE(InGame());

    ASSERT_TRUE(Widgets::Click(std::string(kLanguageMenu) + "/Panel/BtnJapanese"));
    EXPECT_EQ(PreferenceStore::Current().GetInt(LocalizationManager::SCREENLANG, -1), 2);
    ASSERT_TRUE(app->StepUntil([&] { return InGame(); }, 30));
    LocalizationManager* table = LocalizationManager::instance.Get();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetLanguageIndex(), 2);
    EXPECT_EQ(table->GetLocalizedValue("CONFIRM_TITLE_ADD_BALLS"), "ボールを追加");
}

TEST_F(StartUpFlowTest, ALaterRunSkipsTheMenuAndAnIndexOutOfRangeAsksAgain) {
    Launch();
    PreferenceStore::Current().SetInt(LocalizationManager::SCREENLANG, 1);
    Launch();
    bool everShown = false;
    ASSERT_TRUE(app->StepUntil(
        [&] {
            everShown = everShown || (!InGame() && LanguageMenuShown());
            return InGame();
        },
        30));
    EXPECT_FALSE(everShown);
    EXPECT_EQ(LocalizationManager::instance->GetLanguageIndex(), 1);

    PreferenceStore::Current().SetInt(LocalizationManager::SCREENLANG, 7);
    Launch();
    app->StepFrames(3);
    EXPECT_TRUE(LanguageMenuShown());
}

}  // namespace
}  // namespace vekt
