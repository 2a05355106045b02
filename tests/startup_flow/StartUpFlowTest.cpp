/*
 * Runs the real start-up scene through to the game, the way a player would meet it. Each test
 * launches the application over a store file of its own, steps frames until a menu or the game
 * scene appears, and clicks buttons by their scene path. A second launch over the same store
 * stands for a later run, so a preference written in one launch steers the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widgets.h"
#include "startup/LocalizationManager.h"
#include "startup/MenuSelectLanguage.h"
#include "ui/TutorialCards.h"
#include "support/ClickWhenShown.h"
#include "support/ProcessFolder.h"

namespace vekt {
namespace {

constexpr const char* kLanguageMenu = "LanguageCanvas/LanguageMenu";

/// The application as a player starts it: the start-up scene first, over a preference file of its own.
class StartUpFlowTest : public ::testing::Test {
protected:
    // A folder of its own for each test: the replays and the game to continue lie beside the store.
    void SetUp() override {
        // The running test's name makes the folder unique within the process folder, and it is
        // emptied first in case an earlier run left files behind.
        home = ProcessFolder() /
               (std::string("vekt-startup-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        file = home / "store.sqlite3";
    }
    void TearDown() override {
        // The application goes first, because it works on files in the folder that is about to be
        // removed.
        app.reset();
        std::filesystem::remove_all(home);
    }
    void Launch() {
        // The old application must be gone before the new one is built; assigning over it would
        // construct the second while the first still held the store.
        app.reset();
        ApplicationOptions options;
        options.preferenceFile = file;
        options.firstScene = "StartUp";
        app = std::make_unique<Application>(options);
        const auto errors = app->LoadFirstScene();
        // Each load error fails the test but does not stop it, so all of them are reported.
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    }
    bool LanguageMenuShown() {
        // The menu may not exist, for instance once another scene is active, and then it counts as
        // not shown.
        GameObject* menu = app->Scenes().Find(kLanguageMenu);
        return menu && menu->GetComponent<MenuSelectLanguage>()->IsShown();
    }
    bool InGame() { return app->Scenes().ActiveSceneName() == "Brannock"; }
    /// Clicks a button once its menu has had the first frame in which it wires its buttons.
    bool ClickWhenShown(const std::string& path) {
        // The qualifier reaches the free function, whose name this member hides.
        return vekt::ClickWhenShown(*app, path);
    }

    std::filesystem::path home;
    std::filesystem::path file;
    std::unique_ptr<Application> app;
};

TEST_F(StartUpFlowTest, AFirstRunAsksForTheLanguageAndChoosingJapaneseOpensTheGameInJapanese) {
    Launch();
    app->StepFrames(3);
    EXPECT_TRUE(LanguageMenuShown());
    EXPECT_FALSE(InGame());

    ASSERT_TRUE(Widgets::Click(std::string(kLanguageMenu) + "/Panel/BtnJapanese"));
    // The choice is stored by the click itself, before the game scene has opened.
    EXPECT_EQ(PreferenceStore::Current().GetInt(LocalizationManager::SCREENLANG, -1), 2);
    ASSERT_TRUE(app->StepUntil([&] { return InGame(); }, 30));
    LocalizationManager* table = LocalizationManager::instance.Get();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetLanguageIndex(), 2);
    EXPECT_EQ(table->GetLocalizedValue("CONFIRM_TITLE_ADD_BALLS"), "ボールを追加");
}

TEST_F(StartUpFlowTest, ALaterRunSkipsTheMenuAndAnIndexOutOfRangeAsksAgain) {
    Launch();
    // This first launch only provides an open store to write to; the launch after it is the run
    // under test.
    PreferenceStore::Current().SetInt(LocalizationManager::SCREENLANG, 1);
    Launch();
    bool everShown = false;
    ASSERT_TRUE(app->StepUntil(
        [&] {
            // Remembers a single frame with the menu up, since a check after the game has opened
            // would miss a brief flash.
            everShown = everShown || (!InGame() && LanguageMenuShown());
            return InGame();
        },
        30));
    EXPECT_FALSE(everShown);
    EXPECT_EQ(LocalizationManager::instance->GetLanguageIndex(), 1);

    // There is no language 7, so the stored value is treated as no choice and the menu returns.
    PreferenceStore::Current().SetInt(LocalizationManager::SCREENLANG, 7);
    Launch();
    app->StepFrames(3);
    EXPECT_TRUE(LanguageMenuShown());
}

// The first game's cards come up during play; the frame that first draws each one already shows its language.
TEST_F(StartUpFlowTest, CardsSwitchedOnInPlayAreDrawnInTheirLanguageFromTheFirstFrame) {
    Launch();
    PreferenceStore::Current().SetInt(LocalizationManager::SCREENLANG, 1);
    Launch();
    ASSERT_TRUE(app->StepUntil([&] { return InGame(); }, 30));
    ASSERT_TRUE(ClickWhenShown("Interface/GameTypeMenu/Panel/BtnSequential"));
    ASSERT_TRUE(ClickWhenShown("Interface/ReadyMenu/Panel/BtnStart"));
    const auto* cards = app->Scenes().Find("Interface/Tutorial")->GetComponent<TutorialCards>();
    for (const auto& [card, key] : {std::pair{"Card1", "TUTORIAL_DROP"}, std::pair{"Card2", "TUTORIAL_COLLECTOR"},
                                    std::pair{"Card3", "TUTORIAL_SHAKE"}}) {
        SCOPED_TRACE(card);
        const std::string path = std::string("Interface/Tutorial/") + card;
        // The card is found while still switched off, so the wait below can watch it become
        // active.
        GameObject* shown = app->Scenes().Find(path);
        ASSERT_TRUE(app->StepUntil([&] { return shown->activeInHierarchy(); }, 60));
        // No further frame is stepped between the card turning active and this check, so a text
        // filled one frame late would fail. Its Next button is clicked afterwards, to let the
        // following card come up.
        EXPECT_EQ(app->Scenes().Find(path + "/Panel/Text")->GetComponent<Text>()->GetText(),
                  LocalizationManager::Instance()->GetLocalizedValue(key));
        ASSERT_TRUE(ClickWhenShown(path + "/Panel/BtnNext"));
    }
    // After the third card's button no card is showing, which is reported as -1.
    EXPECT_EQ(cards->Showing(), -1);
}

}  // namespace
}  // namespace vekt
