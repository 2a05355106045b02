#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "InterfaceLab.h"
#include "game_flow/KeyPreferences.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/Text.h"
#include "startup/LocalizationManager.h"
#include "ui/MenuControls.h"

namespace vekt {
namespace {

constexpr std::array<const char*, 3> kLanguageFileNames = {"Velmora_en.json", "Velmora_zh.json", "Velmora_jp.json"};

struct Language {
    const char* name;
    int index;
    const char* pause;       ///< How the pause row begins with pause on P.
    const char* screenshot;  ///< The screenshot key's line with it on F10.
};

void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }

class ControlsKeysRenderTest : public ::testing::TestWithParam<Language> {
protected:
    void TearDown() override { KeyBindings::Install(KeyBindings::Defaults()); }
};

// With pause and screenshot rebound in the store, the controls page names the keys in force in each language,
// key names as SDL gives them; the screenshots stay in the build's screens folder for a person to look at.
TEST_P(ControlsKeysRenderTest, TheControlsPageNamesTheKeysInForce) {
    const Language& l = GetParam();
    InterfaceLab lab(LabOptions(960, 540, true));
    ASSERT_NE(lab.app.Renderer(), nullptr) << "no offscreen window";
    PreferenceStore::Current().SetString(KeyPreferences::KEY_PAUSE, "P");
    PreferenceStore::Current().SetString(KeyPreferences::KEY_SCREENSHOT, "F10");
    KeyPreferences::Apply(PreferenceStore::Current());
    lab.Load();
    LocalizationManager* table = LocalizationManager::Instance();
    ASSERT_NE(table, nullptr);
    table->SetLanuageIndex(l.index);
    table->LoadLocalizedText(kLanguageFileNames[static_cast<std::size_t>(l.index)]);
    ASSERT_TRUE(table->GetIsReady());
    lab.Get<MenuControls>("ControlsMenu").ShowMenu(true);
    lab.app.StepFrames(2);

    const auto text = [&](const char* path) {
        return lab.Get<Text>(std::string("ControlsMenu/Panel/") + path).GetText();
    };
    EXPECT_EQ(text("Row4/Text").rfind(l.pause, 0), 0u) << text("Row4/Text");
    EXPECT_EQ(text("WindowKeys/Screenshot"), l.screenshot);
    // Those not rebound show today's keys.
    EXPECT_NE(text("Row1/Text").find("Space"), std::string::npos) << text("Row1/Text");
    EXPECT_NE(text("WindowKeys/FullScreen").find("F11"), std::string::npos) << text("WindowKeys/FullScreen");

    const std::filesystem::path folder = VEKT_SCREENS_FOLDER;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(lab.app.Renderer()->SaveScreenshot(folder / (std::string("controls-keys-") + l.name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, ControlsKeysRenderTest,
                         ::testing::Values(Language{"en", 0, "Pause (P):", "Screenshot: F10"},
                                           Language{"zh", 1, "暂停（P 键）", "截图：F10 键"},
                                           Language{"jp", 2, "一時停止（P キー）", "スクリーンショット：F10 キー"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vekt
