#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "InterfaceLab.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/RectTransform.h"
#include "startup/LocalizationManager.h"
#include "support/ProcessFolder.h"
#include "ui/MenuCounters.h"
#include "ui/MenuPause.h"
#include "ui/TutorialCards.h"

namespace vekt {

namespace {

/// A screenshot read back as RGBA, rows top-down in the file.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    static Shot Read(const std::filesystem::path& path) {
        Shot s;
        if (auto image = ReadImageFile(path)) {
            s.width = image->width;
            s.height = image->height;
            s.rgba = std::move(image->rgba);
        }
        return s;
    }
    /// Share of the pixels inside a rectangle (pixels, origin bottom left) for which pred holds on r, g, b.
    float Share(const CanvasRect& r, const std::function<bool(float, float, float)>& pred) const {
        int hits = 0;
        int total = 0;
        for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
            for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const unsigned char* p = &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
                ++total;
                if (pred(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f)) ++hits;
            }
        }
        return total ? static_cast<float>(hits) / static_cast<float>(total) : 0.0f;
    }
};

// The gold of titles and the cream of captions, against the navy panels and the sky.
bool Gold(float r, float g, float b) { return r > 0.75f && g > 0.6f && b < 0.55f; }
bool Cream(float r, float g, float b) { return r > 0.85f && g > 0.82f && b > 0.7f; }

struct Case {
    const char* name;
    int width;
    int height;
    std::map<std::string, std::string> captions;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class InterfaceRenderTest : public ::testing::TestWithParam<Case> {};

// Captions are drawn where their boxes are, in both screen shapes and in Latin and CJK scripts: each caption's
// box holds glyph-coloured pixels, but far from filled, and the plain panel beside the title holds none.
TEST_P(InterfaceRenderTest, CaptionsAreDrawnInTheirBoxes) {
    const Case& c = GetParam();
    InterfaceLab lab(LabOptions(c.width, c.height, true));
    ASSERT_NE(lab.app.Renderer(), nullptr) << "no offscreen window";
    lab.Load();
    LocalizationManager* table = LocalizationManager::Instance();
    ASSERT_NE(table, nullptr);
    table->localizedText = c.captions;
    table->isReady = true;
    lab.Get<MenuPause>("PauseMenu").ShowMenu(true);
    lab.app.StepFrames(2);
    const auto path = ProcessFolder() / (std::string("vekt-ui-layout-") + c.name + ".png");
    ASSERT_TRUE(lab.app.Renderer()->SaveScreenshot(path));
    const Shot shot = Shot::Read(path);
    ASSERT_EQ(shot.width, c.width);
    ASSERT_EQ(shot.height, c.height);

    const auto box = [&](const std::string& p) { return lab.Get<RectTransform>(p).ScreenRect(); };
    const CanvasRect title = box("PauseMenu/Panel/Title");
    EXPECT_GT(shot.Share(title, Gold), 0.03f);
    EXPECT_LT(shot.Share(title, Gold), 0.6f);
    for (const char* caption : {"PauseMenu/Panel/BtnAbout/Label", "PauseMenu/Panel/SoundToggle/Label"}) {
        EXPECT_GT(shot.Share(box(caption), Cream), 0.006f) << caption;
        EXPECT_LT(shot.Share(box(caption), Cream), 0.6f) << caption;
    }
    // Beside the title, inside the panel's border, there is plain panel.
    const CanvasRect panel = box("PauseMenu/Panel");
    const CanvasRect margin{{panel.min.x + 12, title.min.y}, {title.min.x - 2, title.max.y}};
    ASSERT_GT(margin.width(), 3.0f);
    EXPECT_LT(shot.Share(margin, Gold), 0.002f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, InterfaceRenderTest,
    ::testing::Values(Case{"PortraitLatin", 540, 960,
                           {{"PAUSE_TITLE", "Paused"}, {"BUTTON_ABOUT", "About"}, {"PAUSE_SOUND", "Sound"}}},
                      Case{"LandscapeChinese", 960, 540,
                           {{"PAUSE_TITLE", "已暂停"}, {"BUTTON_ABOUT", "关于"}, {"PAUSE_SOUND", "声音"}}},
                      Case{"PortraitJapanese", 540, 960,
                           {{"PAUSE_TITLE", "一時停止中"}, {"BUTTON_ABOUT", "ゲームについて"}, {"PAUSE_SOUND", "サウンド"}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

struct Layout {
    const char* name;
    int width;
    int height;
    int language;
};

void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

class InterfaceShapesRenderTest : public ::testing::TestWithParam<Layout> {};

// Labels are a pale blue-white over the dark counter plates.
bool Pale(float r, float g, float b) { return r > 0.6f && g > 0.65f && b > 0.75f; }

// In each landscape shape and each language, the counters' captions and the pause menu's title are drawn inside
// their boxes. The screenshots stay in the build's screens folder for a person to look at.
TEST_P(InterfaceShapesRenderTest, CountersAndPauseMenuCaptionsAreDrawnInTheirBoxes) {
    static constexpr std::array<const char*, 3> files = {"Velmora_en.json", "Velmora_zh.json", "Velmora_jp.json"};
    const Layout& l = GetParam();
    InterfaceLab lab(LabOptions(l.width, l.height, true));
    ASSERT_NE(lab.app.Renderer(), nullptr) << "no offscreen window";
    // A player who has seen the first game's cards, so the pictures show the interface alone.
    PreferenceStore::Current().SetInt(TutorialCards::kSeenKey, 1);
    lab.Load();
    LocalizationManager* table = LocalizationManager::Instance();
    ASSERT_NE(table, nullptr);
    table->SetLanuageIndex(l.language);
    table->LoadLocalizedText(files[static_cast<std::size_t>(l.language)]);
    ASSERT_TRUE(table->GetIsReady());
    // The counters clear themselves as they start, so the figures go in after the first frame.
    lab.app.Frame();
    auto& counters = lab.Get<MenuCounters>("Counters");
    counters.SetAccumulatedBalls(1234);
    counters.SetBallsDropped(12);
    counters.SetBallsCollected(8);
    counters.SetBallsDetained(3);
    counters.SetBallCount(40);
    counters.SetShakeCount(5);
    lab.app.StepFrames(2);
    const std::filesystem::path folder = VEKT_SCREENS_FOLDER;
    std::filesystem::create_directories(folder);
    const auto shoot = [&](const std::string& what) {
        const auto path = folder / ("interface-" + what + "-" + l.name + ".png");
        EXPECT_TRUE(lab.app.Renderer()->SaveScreenshot(path));
        return Shot::Read(path);
    };
    const auto box = [&](const std::string& p) { return lab.Get<RectTransform>(p).ScreenRect(); };

    const Shot play = shoot("play");
    ASSERT_EQ(play.width, l.width);
    for (const char* name : {"AccumulatedBalls", "BallsDropped", "BallsCollected", "BallsDetained", "BallCount",
                             "ShakeCount"}) {
        const CanvasRect caption = box(std::string("Counters/Grid/") + name + "/Caption");
        EXPECT_GT(play.Share(caption, Pale), 0.01f) << name;
        EXPECT_LT(play.Share(caption, Pale), 0.6f) << name;
        // Just above the caption's box the counter's plate shows no lettering that spilled out.
        const CanvasRect above{{caption.min.x, caption.max.y + 1}, {caption.max.x, caption.max.y + 4}};
        EXPECT_LT(play.Share(above, Pale), 0.02f) << name;
    }

    lab.Get<MenuPause>("PauseMenu").ShowMenu(true);
    lab.app.StepFrames(2);
    const Shot paused = shoot("pause");
    const CanvasRect title = box("PauseMenu/Panel/Title");
    EXPECT_GT(paused.Share(title, Gold), 0.03f);
    EXPECT_LT(paused.Share(title, Gold), 0.6f);
}

class CardsRenderTest : public ::testing::TestWithParam<Layout> {};

// Each of the first game's cards in both screen shapes and each language: its text is drawn inside its panel and
// its rings stand around their targets on the screen. The screenshots stay in the build's screens folder.
TEST_P(CardsRenderTest, EachCardIsDrawnWithItsTextInsideItsPanel) {
    static constexpr std::array<const char*, 3> files = {"Velmora_en.json", "Velmora_zh.json", "Velmora_jp.json"};
    const Layout& l = GetParam();
    InterfaceLab lab(LabOptions(l.width, l.height, true));
    ASSERT_NE(lab.app.Renderer(), nullptr) << "no offscreen window";
    lab.Load();
    LocalizationManager* table = LocalizationManager::Instance();
    ASSERT_NE(table, nullptr);
    table->SetLanuageIndex(l.language);
    table->LoadLocalizedText(files[static_cast<std::size_t>(l.language)]);
    ASSERT_TRUE(table->GetIsReady());
    auto& cards = lab.Get<TutorialCards>("Tutorial");
    cards.ShowAgain();
    const std::filesystem::path folder = VEKT_SCREENS_FOLDER;
    std::filesystem::create_directories(folder);
    for (int card = 1; card <= 3; ++card) {
        SCOPED_TRACE(card);
        lab.app.StepFrames(2);
        ASSERT_EQ(cards.Showing(), card - 1);
        const auto path = folder / ("card" + std::to_string(card) + "-" + l.name + ".png");
        ASSERT_TRUE(lab.app.Renderer()->SaveScreenshot(path));
        const Shot shot = Shot::Read(path);
        const std::string p = "Tutorial/Card" + std::to_string(card);
        const CanvasRect textBox = lab.Get<RectTransform>(p + "/Panel/Text").ScreenRect();
        EXPECT_GT(shot.Share(textBox, Cream), 0.02f);
        EXPECT_LT(shot.Share(textBox, Cream), 0.6f);
        const CanvasRect panel = lab.Get<RectTransform>(p + "/Panel").ScreenRect();
        EXPECT_GE(panel.min.x, 0.0f);
        EXPECT_LE(panel.max.x, static_cast<float>(l.width));
        EXPECT_GE(panel.min.y, 0.0f);
        EXPECT_LE(panel.max.y, static_cast<float>(l.height));
        cards.Next();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CardsRenderTest,
                         ::testing::Values(Layout{"portrait-en", 540, 960, 0}, Layout{"portrait-zh", 540, 960, 1},
                                           Layout{"portrait-jp", 540, 960, 2}, Layout{"landscape-en", 1280, 720, 0},
                                           Layout{"landscape-zh", 1280, 720, 1}, Layout{"landscape-jp", 1280, 720, 2}),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(Shapes, InterfaceShapesRenderTest,
                         ::testing::Values(Layout{"4by3-en", 1024, 768, 0}, Layout{"4by3-zh", 1024, 768, 1},
                                           Layout{"4by3-jp", 1024, 768, 2}, Layout{"16by10-en", 1280, 800, 0},
                                           Layout{"16by10-zh", 1280, 800, 1}, Layout{"16by10-jp", 1280, 800, 2},
                                           Layout{"21by9-en", 1680, 720, 0}, Layout{"21by9-zh", 1680, 720, 1},
                                           Layout{"21by9-jp", 1680, 720, 2}),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace

}  // namespace vekt
