#include <gtest/gtest.h>

#include "InterfaceLab.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widgets.h"
#include "startup/LocalizationManager.h"
#include "startup/MenuSelectLanguage.h"

namespace vekt {

namespace {

// The first run of the start-up scene as it ships: the language menu asks, a button answers, the choice is
// stored and the game scene follows.
TEST(StartUpSceneTest, FirstRunAsksForTheLanguageAndOpensTheGame) {
    Application app(LabOptions(540, 960));
    for (const auto& e : app.Scenes().LoadSceneNow("StartUp")) ADD_FAILURE() << e.ToString();
    app.Frame();
    const std::string menuPath = "LanguageCanvas/LanguageMenu";
    GameObject* menu = app.Scenes().Find(menuPath);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->GetComponent<MenuSelectLanguage>()->IsShown());
    for (const auto& [button, caption] : {std::pair{"BtnEnglish", "English"}, std::pair{"BtnChinese", "中文"},
                                          std::pair{"BtnJapanese", "日本語"}}) {
        GameObject* label = app.Scenes().Find(menuPath + "/Panel/" + button + "/Label");
        ASSERT_NE(label, nullptr) << button;
        EXPECT_EQ(label->GetComponent<Text>()->GetText(), caption);
    }

    // The menu takes its buttons over on its first frame shown.
    app.Frame();
    ASSERT_TRUE(Widgets::Click(menuPath + "/Panel/BtnJapanese"));
    int stored = -1;
    LocalizationManager::RetrieveLanguagePrefs(stored);
    EXPECT_EQ(stored, 2);
    EXPECT_FALSE(menu->GetComponent<MenuSelectLanguage>()->IsShown());

    EXPECT_TRUE(app.StepUntil([&] { return app.Scenes().ActiveSceneName() == "Brannock"; }, 10));
    ASSERT_NE(LocalizationManager::Instance(), nullptr) << "the localisation manager survives the scene change";
    EXPECT_EQ(LocalizationManager::Instance()->GetLanguageIndex(), 2);
}

}  // namespace

}  // namespace vekt
