#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Picture.h"
#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/input/VirtualButtons.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/time/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "playfield/Container.h"
#include "playfield/DropItem.h"
#include "playfield/DropperContainerSet.h"
#include "startup/LocalizationManager.h"
#include "support/ClickWhenShown.h"
#include "support/PanelRim.h"
#include "support/ProcessFolder.h"
#include "records/LifetimeStatistics.h"
#include "ui/BarChart.h"
#include "ui/DigitCounter.h"
#include "ui/HighContrastCounters.h"
#include "ui/MenuResults.h"
#include "ui/PlayerOptions.h"

namespace vekt {
namespace {

const std::string kUi = "Interface/";

struct ScreenCase {
    const char* name;
    int width;
    int height;
    int language;  ///< 0 English, 1 Chinese, 2 Japanese.
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

float Luminance(const float* rgb) { return 0.2126f * rgb[0] + 0.7152f * rgb[1] + 0.0722f * rgb[2]; }

/// The game as a player starts it, in an offscreen window: the start-up scene over a store that already holds
/// the language, stepped until the game scene has had its first frame.
class GameScreensTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        const ScreenCase& c = GetParam();
        // One store per test: the cases run side by side.
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-');
        file = ProcessFolder() / ("vekt-screens-" + test + ".sqlite3");
        std::filesystem::remove(file);
        ApplicationOptions options;
        options.openWindow = true;
        options.windowWidth = c.width;
        options.windowHeight = c.height;
        options.seed = 7;
        options.firstScene = "StartUp";
        options.preferenceFile = file;
        app = std::make_unique<Application>(options);
        ASSERT_NE(app->Renderer(), nullptr) << "no offscreen window";
        PreferenceStore::Current().SetInt(LocalizationManager::SCREENLANG, c.language);
        const auto errors = app->LoadFirstScene();
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
        ASSERT_TRUE(app->StepUntil([&] { return app->Scenes().ActiveSceneName() == "Brannock"; }, 60));
        app->Frame();
        GameObject* object = app->Scenes().Find("Game Manager");
        ASSERT_NE(object, nullptr);
        manager = object->GetComponent<RudeRuruManager>();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        VirtualButtons::ReleaseAll();
        Time::SetTimeScale(1.0f);
        app.reset();
        std::filesystem::remove(file);
    }

    /// Clicks a button once its menu has had the first frame in which it wires its buttons.
    bool ClickWhenShown(const std::string& path) {
        return vekt::ClickWhenShown(*app, path);
    }
    /// Ends a game with nothing collected: the interstitial comes up first.
    void EndGameUnplayed() {
        manager->startingBallCount = 1;
        manager->startingShakeCount = 0;
        manager->delayBeforeNormalAdvancement = 0.2f;
        StartSequentialGame();
        // The one ball never reaches the collector and no shake is left.
        manager->CurrentDropperContainerSet()->ItemDropped.Invoke();
    }
    bool Shown(const std::string& path) {
        GameObject* object = app->Scenes().Find(path);
        return object && object->activeInHierarchy();
    }
    void StartSequentialGame() {
        ASSERT_TRUE(ClickWhenShown(kUi + "GameTypeMenu/Panel/BtnSequential"));
        ASSERT_TRUE(ClickWhenShown(kUi + "ReadyMenu/Panel/BtnStart"));
    }

    /// Saves the last frame drawn as <screen>-<case>.png in the build tree and reads it back.
    Picture Shoot(const std::string& screen) {
        const std::filesystem::path folder = VEKT_SCREENS_FOLDER;
        std::filesystem::create_directories(folder);
        shotPath = folder / (screen + "-" + GetParam().name + ".png");
        EXPECT_TRUE(app->Renderer()->SaveScreenshot(shotPath));
        std::optional<Picture> picture = Picture::Read(shotPath);
        if (!picture) ADD_FAILURE() << "cannot read " << shotPath;
        return picture.value_or(Picture{});
    }

    /// A rendered screen, not a cleared one: the picture is the window's size and full of colours.
    void ExpectDrawn(const Picture& p) {
        EXPECT_EQ(p.Width(), GetParam().width) << shotPath;
        EXPECT_EQ(p.Height(), GetParam().height) << shotPath;
        EXPECT_GT(p.DistinctColours(), 300) << shotPath;
    }
    void ExpectCaption(const Picture& p, const std::string& path) {
        GameObject* object = app->Scenes().Find(kUi + path);
        ASSERT_NE(object, nullptr) << path;
        const CanvasRect box = object->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_TRUE(p.ShowsLettering(box)) << path << " in " << shotPath;
    }

    std::filesystem::path file;
    std::filesystem::path shotPath;
    std::unique_ptr<Application> app;
    RudeRuruManager* manager = nullptr;
};

TEST_P(GameScreensTest, TheGameTypeMenuShowsItsCaptions) {
    ASSERT_TRUE(app->StepUntil([&] { return app->Scenes().Find(kUi + "GameTypeMenu")->activeInHierarchy(); }, 10));
    app->Frame();
    const Picture p = Shoot("game-type-menu");
    ExpectDrawn(p);
    for (const char* caption : {"GameTypeMenu/Panel/Title", "GameTypeMenu/Panel/BtnSequential/Label",
                                "GameTypeMenu/Panel/BtnSingleSelection/Label"}) {
        ExpectCaption(p, caption);
    }
}

// The level is framed by its camera: the container and every ball dropped so far are in the picture, the
// container drawn over the sky, and the counters' captions are readable.
TEST_P(GameScreensTest, ALevelInPlayShowsItsContainerBallsAndCounters) {
    StartSequentialGame();
    for (int frame = 0; frame < 3 * 60; ++frame) {
        VirtualButtons::SetHeld("RudeRuru", true);
        app->Frame();
    }
    VirtualButtons::ReleaseAll();
    ASSERT_GE(manager->BallsDropped(), 2);
    const Picture p = Shoot("level-in-play");
    ExpectDrawn(p);
    for (const char* caption : {"Counters/Grid/BallCount/Caption", "Counters/Grid/ShakeCount/Caption",
                                "Counters/Grid/BallsDropped/Caption"}) {
        ExpectCaption(p, caption);
    }

    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const float aspect = static_cast<float>(p.Width()) / static_cast<float>(p.Height());
    const auto inView = [&](const Vector3& world) {
        const Vector3 v = camera->WorldToViewportPoint(world, aspect);
        return v.z > 0.0f && v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
    };
    DropperContainerSet* set = manager->CurrentDropperContainerSet().Get();
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(set->GetContainer());
    const Vector3 container = set->GetContainer()->transform().position();
    ASSERT_TRUE(inView(container)) << shotPath;
    // Sky is any blend of the camera's horizon and zenith colours.
    const auto sky = [&](const float* rgb) {
        const Color& a = camera->background;
        const Color& b = camera->backgroundTop;
        const float d[3] = {b.r - a.r, b.g - a.g, b.b - a.b};
        const float e[3] = {rgb[0] - a.r, rgb[1] - a.g, rgb[2] - a.b};
        const float t = std::clamp((d[0] * e[0] + d[1] * e[1] + d[2] * e[2]) /
                                       std::max(1e-6f, d[0] * d[0] + d[1] * d[1] + d[2] * d[2]),
                                   0.0f, 1.0f);
        float distance = 0.0f;
        for (int i = 0; i < 3; ++i) distance = std::max(distance, std::abs(e[i] - t * d[i]));
        return distance < 0.04f;
    };
    const Vector3 at = camera->WorldToViewportPoint(container, aspect);
    const Vector2 pixel{at.x * static_cast<float>(p.Width()), at.y * static_cast<float>(p.Height())};
    EXPECT_LT(p.Share({pixel - Vector2{4, 4}, pixel + Vector2{4, 4}}, sky), 0.5f) << shotPath;

    std::vector<DropItem*> balls;
    set->gameObject().GetComponentsInChildren<DropItem>(balls);
    ASSERT_FALSE(balls.empty());
    for (const DropItem* ball : balls) EXPECT_TRUE(inView(ball->transform().position())) << shotPath;
}

// The card on the collector rings it below the container, where the game camera shows it in this shape.
TEST_P(GameScreensTest, TheCollectorCardRingsTheCollectorBelowTheContainer) {
    StartSequentialGame();
    ASSERT_TRUE(ClickWhenShown(kUi + "Tutorial/Card1/Panel/BtnNext"));
    app->StepFrames(2);
    ASSERT_TRUE(Shown(kUi + "Tutorial/Card2"));
    const Picture p = Shoot("card-collector");
    ExpectDrawn(p);
    ExpectCaption(p, "Tutorial/Card2/Panel/Text");
    const DropperContainerSet& set = *manager->CurrentDropperContainerSet();
    const Vector3 container = set.GetContainer()->transform().position();
    const auto* box = set.dropItemCollector->GetComponent<BoxCollider>();
    const Bounds collector =
        Bounds{box->center, box->size * 0.5f}.Transformed(set.dropItemCollector->transform().LocalToWorld());
    const Vector3 under{container.x, collector.Max().y, container.z};
    const Vector3 v = Camera::Main()->WorldToViewportPoint(
        under, static_cast<float>(p.Width()) / static_cast<float>(p.Height()));
    const CanvasRect ring =
        app->Scenes().Find(kUi + "Tutorial/Card2/Mark1")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(ring.Contains({v.x * static_cast<float>(p.Width()), v.y * static_cast<float>(p.Height())}))
        << shotPath;
    // The collector is far wider than the view; the ring picks out its part below the container.
    EXPECT_LT(ring.height(), 0.5f * static_cast<float>(p.Height())) << shotPath;
}

// A level ended with nothing collected ends the game on the results screen, its captions readable and
// everything inside the panel.
TEST_P(GameScreensTest, TheResultsShowTheirCaptions) {
    EndGameUnplayed();
    ASSERT_TRUE(ClickWhenShown("Ads/Interstitial/Close"));
    auto* results = app->Scenes().Find(kUi + "ResultsMenu")->GetComponent<MenuResults>();
    ASSERT_TRUE(app->StepUntil([&] { return results->IsShown(); }, 120));
    app->StepFrames(2);
    const Picture p = Shoot("results");
    ExpectDrawn(p);
    for (const char* caption : {"ResultsMenu/Panel/Title", "ResultsMenu/Panel/ResultMessage",
                                "ResultsMenu/Panel/Header/Col1", "ResultsMenu/Panel/BtnRestart/Label"}) {
        ExpectCaption(p, caption);
    }
    const auto rectOf = [&](const std::string& path) {
        const GameObject* part = app->Scenes().Find(kUi + "ResultsMenu/Panel" + path);
        return part->GetComponent<RectTransform>()->ScreenRect();
    };
    for (const std::string part : {"/Row1", "/Row3", "/BtnRestart", "/BtnStatistics"}) {
        ExpectInsideRim(rectOf(part), rectOf(""), *PanelRim::OfPanel("sprites/panel_menu.png"), part);
    }
}

// The game type menu with the house banner along the top edge, clear of the menu's panel.
TEST_P(GameScreensTest, TheGameTypeMenuShowsTheBannerAboveItsPanel) {
    ASSERT_TRUE(app->StepUntil([&] { return Shown("Ads/Banner"); }, 3 * 60));
    app->StepFrames(2);
    const Picture p = Shoot("game-type-menu-banner");
    ExpectDrawn(p);
    const CanvasRect banner = app->Scenes().Find("Ads/Banner")->GetComponent<RectTransform>()->ScreenRect();
    const CanvasRect panel =
        app->Scenes().Find(kUi + "GameTypeMenu/Panel")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GT(banner.width(), GetParam().width * 0.4f);
    EXPECT_GE(banner.min.y, panel.max.y) << shotPath;
    // The card's amber frame and badges, not the dimmed backdrop.
    EXPECT_GT(p.Share(banner, [](const float* rgb) { return Luminance(rgb) > 0.5f; }), 0.05f) << shotPath;
    ExpectCaption(p, "GameTypeMenu/Panel/Title");
}

// A confirmed bonus request: the rewarded advertisement covers the screen with its count-down.
TEST_P(GameScreensTest, TheRewardedAdCoversTheScreenWithItsCountDown) {
    StartSequentialGame();
    ASSERT_TRUE(ClickWhenShown(kUi + "Controls/BonusShakesButton"));
    ASSERT_TRUE(ClickWhenShown(kUi + "ConfirmDialog/Panel/BtnYes"));
    app->StepSeconds(1.0f);
    ASSERT_TRUE(Shown("Ads/Rewarded"));
    const Picture p = Shoot("rewarded-ad");
    ExpectDrawn(p);
    const CanvasRect plate =
        app->Scenes().Find("Ads/Rewarded/CountdownPlate")->GetComponent<RectTransform>()->ScreenRect();
    const float light = p.Share(plate, [](const float* rgb) { return Luminance(rgb) > 0.6f; });
    EXPECT_GT(light, 0.02f) << shotPath;
}

// The interstitial between a game and its results.
TEST_P(GameScreensTest, TheInterstitialComesBetweenTheGameAndItsResults) {
    EndGameUnplayed();
    ASSERT_TRUE(app->StepUntil([&] { return Shown("Ads/Interstitial"); }, 120));
    app->StepFrames(2);
    EXPECT_FALSE(Shown(kUi + "ResultsMenu"));
    const Picture p = Shoot("interstitial");
    ExpectDrawn(p);
}

// The statistics menu, opened from the pause menu after fifty-odd games: the figures, the levels' best and
// the chart of the latest fifty games, its tallest bar reaching the top of its scale, everything inside its
// frame.
TEST_P(GameScreensTest, TheStatisticsMenuShowsItsFiguresAndChart) {
    auto* stats = app->Scenes().Find(kUi + "Records/Lifetime")->GetComponent<LifetimeStatistics>();
    for (int game = 0; game < 55; ++game) {
        GameTally tally;
        tally.AddLevel("LEVEL_NAME_HIGH_LOW", 100, 60 + (game * 37) % 140, game % 5 == 0, 40.0 + game);
        tally.AddLevel("LEVEL_NAME_SLOPE", 90, (game * 53) % 90, false, 70.0);
        tally.shakesUsed = 12;
        tally.secondsPlayed = 150.0 + game;
        stats->Record(tally);
    }
    StartSequentialGame();
    ASSERT_TRUE(ClickWhenShown(kUi + "Controls/PauseButton"));
    ASSERT_TRUE(ClickWhenShown(kUi + "PauseMenu/Panel/BtnStatistics"));
    app->StepFrames(2);
    const Picture p = Shoot("statistics-menu");
    ExpectDrawn(p);
    for (const char* caption : {"StatisticsMenu/Panel/Figure1/Label", "StatisticsMenu/Panel/Figure8/Value",
                                "StatisticsMenu/Panel/ChartCaption"}) {
        ExpectCaption(p, caption);
    }
    const auto rectOf = [&](const std::string& path) {
        const GameObject* part = app->Scenes().Find(kUi + "StatisticsMenu/Panel" + path);
        return part->GetComponent<RectTransform>()->ScreenRect();
    };
    const CanvasRect panel = rectOf("");
    for (const std::string part : {"/Figure1", "/Figure8", "/LevelHeader", "/Level12", "/Chart/Plot"}) {
        ExpectInsideRim(rectOf(part), panel, *PanelRim::OfPanel("sprites/panel_menu.png"), part);
    }
    const CanvasRect plot = rectOf("/Chart/Plot");
    for (const std::string bar : {"/Bar01", "/Bar50"}) {
        ExpectInsideRim(rectOf("/Chart/Plot/Bars" + bar), plot, PanelRim::Row(), bar);
    }
    const auto* chart = app->Scenes().Find(kUi + "StatisticsMenu/Panel/Chart")->GetComponent<BarChart>();
    ASSERT_EQ(chart->bars.size(), 50u);
    int tallest = 0;
    for (const int balls : stats->LastGames()) tallest = std::max(tallest, balls);
    EXPECT_EQ(chart->Top(), BarChart::ScaleTop(tallest));
    // Each bar is as tall as its game's balls against the scale; the mint of a bar shows in its lower part.
    const auto mint = [](const float* rgb) { return rgb[1] > 0.6f && rgb[0] < 0.5f; };
    for (std::size_t i = 0; i < chart->bars.size(); ++i) {
        const float fill = static_cast<float>(stats->LastGames()[i]) / static_cast<float>(chart->Top());
        EXPECT_FLOAT_EQ(chart->bars[i]->fillAmount, fill) << i;
        const CanvasRect bar = chart->bars[i]->rectTransform()->ScreenRect();
        if (fill > 0.3f) {
            const CanvasRect low{bar.min, {bar.max.x, bar.min.y + bar.height() * 0.2f}};
            EXPECT_GT(p.Share(low, mint), 0.3f) << "bar " << i << " in " << shotPath;
        }
    }
}

// The options menu from the pause menu, and the counters and texts once high contrast and larger text are on.
TEST_P(GameScreensTest, TheOptionsMenuShowsItsChoices) {
    StartSequentialGame();
    ASSERT_TRUE(ClickWhenShown(kUi + "Controls/PauseButton"));
    ASSERT_TRUE(ClickWhenShown(kUi + "PauseMenu/Panel/BtnOptions"));
    ASSERT_TRUE(ClickWhenShown(kUi + "OptionsMenu/Panel/Speed75"));
    app->StepFrames(2);
    EXPECT_EQ(PlayerOptions::BarSpeedPercent(), 75);
    Picture p = Shoot("options-menu");
    ExpectDrawn(p);
    for (const char* caption : {"OptionsMenu/Panel/Title", "OptionsMenu/Panel/BarSpeed",
                                "OptionsMenu/Panel/LargeTextToggle/Label", "OptionsMenu/Panel/ReducedMotionToggle/Label"}) {
        ExpectCaption(p, caption);
    }
    ASSERT_TRUE(Widgets::Click(kUi + "OptionsMenu/Panel/HighContrastToggle"));
    ASSERT_TRUE(Widgets::Click(kUi + "OptionsMenu/Panel/LargeTextToggle"));
    EXPECT_TRUE(PlayerOptions::HighContrast());
    EXPECT_TRUE(PlayerOptions::LargeText());
    app->StepFrames(2);
    p = Shoot("options-menu-large-text");
    ExpectDrawn(p);
    ExpectCaption(p, "OptionsMenu/Panel/Title");
    // The counters behind the menu have turned to light digits on dark cells.
    const auto* contrast = app->Scenes().Find(kUi + "Counters")->GetComponent<HighContrastCounters>();
    ASSERT_TRUE(contrast->IsOn());
    const auto* balls = app->Scenes().Find(kUi + "Counters/Grid/BallCount")->GetComponent<DigitCounter>();
    EXPECT_EQ(balls->GetColor(), contrast->digitColor);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameScreensTest,
                         ::testing::Values(ScreenCase{"PortraitEnglish", 540, 960, 0},
                                           ScreenCase{"LandscapeEnglish", 960, 540, 0},
                                           ScreenCase{"PortraitChinese", 540, 960, 1},
                                           ScreenCase{"LandscapeChinese", 960, 540, 1},
                                           ScreenCase{"PortraitJapanese", 540, 960, 2},
                                           ScreenCase{"LandscapeJapanese", 960, 540, 2}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vekt
