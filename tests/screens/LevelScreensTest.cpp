#include <gtest/gtest.h>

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
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Time.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "playfield/Container.h"
#include "playfield/DropperContainerSet.h"
#include "startup/LocalizationManager.h"
#include "ui/TutorialCards.h"
#include "support/ClickWhenShown.h"

namespace vekt {
namespace {

const std::string kInterface = "Interface/";
/// Balls out through the doors by which a container counts as full: one alone may have bounced out early.
constexpr int kSpilled = 3;

struct Shape {
    const char* name;
    int width;
    int height;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

/// Every level of the game as a player who has seen the first game's cards meets it, chosen from the level
/// menu: its first frame in play, and the frame in which its full container spills balls through its doors. Only those
/// frames are drawn, so filling a container costs what the game's own frames cost. The pictures go to
/// screens/levels.
class LevelScreensTest : public ::testing::TestWithParam<Shape> {
  protected:
    void TearDown() override { Close(); }

    void Open(int level) {
        const Shape& s = GetParam();
        ApplicationOptions options;
        options.windowWidth = s.width;
        options.windowHeight = s.height;
        options.seed = 7;
        options.firstScene = "StartUp";
        // Each level starts from a store of its own: the game left mid-level before would be offered to continue.
        const std::filesystem::path home = folder / ("level" + std::to_string(level + 1));
        std::filesystem::create_directories(home);
        options.preferenceFile = home / "store.sqlite3";
        app = std::make_unique<Application>(options);
        renderer = std::make_unique<RenderSystem>();
        ASSERT_TRUE(renderer->OpenWindow("vekt-level-screens", s.width, s.height)) << "no offscreen window";
        RenderSystem::SetCurrent(renderer.get());
        PreferenceStore::Current().SetInt(LocalizationManager::SCREENLANG, 0);
        PreferenceStore::Current().SetInt(TutorialCards::kSeenKey, 1);
        const auto errors = app->LoadFirstScene();
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
        ASSERT_TRUE(app->StepUntil([&] { return app->Scenes().ActiveSceneName() == "Brannock"; }, 60));
        app->Frame();
        manager = app->Scenes().Find("Game Manager")->GetComponent<RudeRuruManager>();
        ASSERT_NE(manager, nullptr);
        if (level < 0) return;
        ASSERT_TRUE(ClickWhenShown(kInterface + "GameTypeMenu/Panel/BtnSingleSelection"));
        const std::string number = std::to_string(level + 1);
        ASSERT_TRUE(
            ClickWhenShown(kInterface + "LevelMenu/Panel/Grid/Level" + (number.size() < 2 ? "0" : "") + number));
        ASSERT_TRUE(ClickWhenShown(kInterface + "ReadyMenu/Panel/BtnStart"));
        app->StepFrames(2);
        ASSERT_NE(manager->CurrentDropperContainerSet().Get(), nullptr);
    }
    void Close() {
        VirtualButtons::ReleaseAll();
        // The scene's widgets draw through the window, so they go first.
        app.reset();
        renderer.reset();
        manager = nullptr;
    }
    bool ClickWhenShown(const std::string& path) {
        return vekt::ClickWhenShown(*app, path);
    }
    /// Holds the drop button until the container is full: its detectors have opened the doors and balls spill
    /// out. False if they do not in time. A game's first stock need not fill every container, so the fill has
    /// a hundred balls more.
    bool FillUntilBallsSpill(float maxGameSeconds) {
        manager->AddBalls(100);
        const double until = Time::GameTimeExact() + maxGameSeconds;
        while (manager->BallsCollected() < kSpilled && Time::GameTimeExact() < until) {
            VirtualButtons::SetHeld("RudeRuru", manager->BallCount() > 0);
            app->Frame();
        }
        VirtualButtons::ReleaseAll();
        return manager->BallsCollected() >= kSpilled;
    }

    /// Draws the frame just run, saves it and reads it back.
    Picture Shoot(const std::string& name) {
        const std::filesystem::path shots =
            std::filesystem::path(VEKT_SCREENS_FOLDER) / "levels" / GetParam().name;
        std::filesystem::create_directories(shots);
        shotPath = shots / (name + ".png");
        renderer->Render(app->Physics().InterpolationAlpha());
        EXPECT_TRUE(renderer->SaveScreenshot(shotPath));
        std::optional<Picture> picture = Picture::Read(shotPath);
        if (!picture) ADD_FAILURE() << "cannot read " << shotPath;
        return picture.value_or(Picture{});
    }
    /// A rendered frame with the container in view and the counters' captions drawn inside their boxes.
    void ExpectLevelShown(const Picture& p) {
        EXPECT_EQ(p.Width(), GetParam().width) << shotPath;
        EXPECT_GT(p.DistinctColours(), 300) << shotPath;
        const Vector3 container =
            manager->CurrentDropperContainerSet()->GetContainer()->transform().position();
        const Vector3 v = Camera::Main()->WorldToViewportPoint(
            container, static_cast<float>(p.Width()) / static_cast<float>(p.Height()));
        EXPECT_TRUE(v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1) << shotPath;
        for (const char* counter : {"AccumulatedBalls", "BallsDropped", "BallsCollected", "BallsDetained",
                                    "BallCount", "ShakeCount"}) {
            const std::string caption = kInterface + "Counters/Grid/" + counter + "/Caption";
            const CanvasRect box = app->Scenes().Find(caption)->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_TRUE(p.ShowsLettering(box)) << caption << " in " << shotPath;
        }
    }

    TempFolder folder;
    std::unique_ptr<Application> app;
    std::unique_ptr<RenderSystem> renderer;
    RudeRuruManager* manager = nullptr;
    std::filesystem::path shotPath;
};

TEST_P(LevelScreensTest, EveryLevelAtItsStartAndWithAFullContainer) {
    Open(-1);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> levels;
    for (const Prefab& level : manager->dcsTempalteList)
        levels.push_back(std::filesystem::path(level.Path()).stem());
    Close();
    ASSERT_FALSE(levels.empty());
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        SCOPED_TRACE(levels[static_cast<std::size_t>(level)]);
        Open(level);
        ASSERT_FALSE(HasFatalFailure());
        const Picture start = Shoot(levels[static_cast<std::size_t>(level)] + "-start");
        ExpectLevelShown(start);
        ASSERT_TRUE(FillUntilBallsSpill(120.0f));
        const Picture full = Shoot(levels[static_cast<std::size_t>(level)] + "-full");
        ExpectLevelShown(full);
        EXPECT_GT(full.Changed(start), 0.01f) << shotPath;
        Close();
    }
}

// Small windows of the three shapes keep the suite quick; the tool's level-screens target draws them full
// size.
INSTANTIATE_TEST_SUITE_P(Shapes, LevelScreensTest,
                         ::testing::Values(Shape{"portrait", 540, 960}, Shape{"landscape", 960, 540},
                                           Shape{"landscape16by10", 640, 400}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vekt
