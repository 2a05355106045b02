/*
 * Checks which language is in force after start-up has loaded its file, both for the table and for
 * line breaking. The first test lets StartUpManager load a damaged choice and fall back to
 * English; the second sets the index and loads directly.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/LineBreaks.h"
#include "startup/StartUpManager.h"

namespace vekt {
namespace {

class StartUpFallbackTest : public StartupFixture {};

TEST_F(StartUpFallbackTest, AChosenLanguageWhoseFileIsDamagedStartsInEnglish) {
    LocalizationManager* table = MakeManager();
    auto* startUp = GameObject::Create("StartUp")->AddComponent<StartUpManager>();
    startUp->sceneToLoad = "no-such-scene";
    startUp->langJSONFiles = {WriteFile("en.json", R"({"items":[{"key":"BUTTON_START","value":"Start"}]})"),
                              WriteFile("zh.json", R"({"items":[{"key":"BUTTON_START","value":)")};
    // Choice 1 picks the second entry, zh.json, which is cut off in mid-item. It must be stored
    // before the frames below, in which the load takes place.
    LocalizationManager::SaveLanguagePrefs(1);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(app.StepUntil([&] { return table->GetIsReady(); }, 10));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(table->GetLocalizedValue("BUTTON_START"), "Start");
    EXPECT_EQ(LineBreaks::Language(), "en") << "lines break as the English texts shown";
    EXPECT_NE(said.find("zh.json is damaged"), std::string::npos) << said;
    EXPECT_NE(said.find("using " + startUp->langJSONFiles[0] + " instead"), std::string::npos) << said;
}

TEST_F(StartUpFallbackTest, LinesBreakByTheRulesOfTheLanguageLoaded) {
    LocalizationManager* table = MakeManager();
    const std::string file = WriteFile("ja.json", R"({"items":[]})");
    // The file is the same each time, so only the index can change the tag, and no tag repeats the
    // one before it. The index is set before the load.
    for (const auto& [index, tag] : {std::pair{2, "ja"}, std::pair{1, "zh"}, std::pair{0, "en"}}) {
        table->SetLanuageIndex(index);
        table->LoadLocalizedText(file);
        EXPECT_EQ(LineBreaks::Language(), tag);
    }
}

}  // namespace
}  // namespace vekt
