/*
 * Drives the real game through its start-up scene and two menus into a level, then turns and zooms
 * the camera with injected mouse input and checks the result both as numbers and as saved
 * pictures. The fixture's helpers advance the application frame by frame, since injected input
 * takes effect only as frames run. Screenshots hold the last frame drawn, so each must be taken
 * before the next gesture. The views are compared with a picture taken before any input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Picture.h"
#include "camera/VirtualCameraManager.h"
#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/widgets/Widgets.h"
#include "playfield/DropperContainerSet.h"
#include "startup/LocalizationManager.h"
#include "ui/TutorialCards.h"

namespace vekt {
namespace {

/// The first level in an offscreen 1280 x 720 window, reached as a player reaches it, its camera moved by the
/// mouse through the input layer.
class CameraViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationOptions options;
        options.openWindow = true;
        options.windowWidth = 1280;
        options.windowHeight = 720;
        options.seed = 7;
        options.firstScene = "StartUp";
        options.preferenceFile = folder / "store.sqlite3";
        app = std::make_unique<Application>(options);
        ASSERT_NE(app->Renderer(), nullptr) << "no offscreen window";
        InputSystem::Reset();
        // Both preferences go in before the first scene loads, so the start-up code already finds
        // them.
        PreferenceStore::Current().SetInt(LocalizationManager::SCREENLANG, 0);
        // A player who has seen the first game's cards, so the views show the level alone.
        PreferenceStore::Current().SetInt(TutorialCards::kSeenKey, 1);
        const auto errors = app->LoadFirstScene();
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
        ASSERT_TRUE(app->StepUntil([&] { return app->Scenes().ActiveSceneName() == "Brannock"; }, 60));
        // A menu wires its buttons in its first frame, so each click waits until frames have run.
        app->StepFrames(2);
        ASSERT_TRUE(Widgets::Click("Interface/GameTypeMenu/Panel/BtnSequential"));
        app->StepFrames(2);
        ASSERT_TRUE(Widgets::Click("Interface/ReadyMenu/Panel/BtnStart"));
        app->StepFrames(2);
        manager = app->Scenes().Find("Game Manager")->GetComponent<RudeRuruManager>();
        cameras = app->Scenes().Find("Camera Manager")->GetComponent<VirtualCameraManager>();
    }
    // Input state is reached through static calls rather than through the application, so it is
    // cleared here as well as in SetUp.
    void TearDown() override {
        InputSystem::Reset();
        app.reset();
    }

    // Failures here are non-fatal because gtest's ASSERT macros need a void function; an
    // unreadable file yields an empty Picture.
    Picture Shoot(const std::string& name) {
        const std::filesystem::path folder = VEKT_SCREENS_FOLDER;
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / ("camera-" + name + ".png");
        EXPECT_TRUE(app->Renderer()->SaveScreenshot(path));
        std::optional<Picture> picture = Picture::Read(path);
        if (!picture) ADD_FAILURE() << "cannot read " << path;
        return picture.value_or(Picture{});
    }
    /// Where the container's centre falls on the screen, in fractions; z is the distance in front.
    Vector3 ContainerOnScreen() {
        const Vector3 at = manager->CurrentDropperContainerSet()->GetContainer()->transform().position();
        // The aspect must match the window size chosen in SetUp.
        return Camera::Main()->WorldToViewportPoint(at, 1280.0f / 720.0f);
    }
    // Presses at the start point for one frame, moves one step per frame, then releases. From x =
    // 320, 32 steps of 20 end at x = 960, which is 640 pixels or half the window.
    void Drag(Vector2 from, Vector2 step, int frames) {
        Input::InjectMouse(from, 0, true);
        app->Frame();
        for (int i = 1; i <= frames; ++i) {
            Input::InjectMouse(from + step * static_cast<float>(i));
            app->Frame();
        }
        // Released where the last move ended, so letting go adds no further movement.
        Input::InjectMouse(from + step * static_cast<float>(frames), 0, false);
        app->Frame();
    }
    void Wheel(float steps, int times) {
        for (int i = 0; i < times; ++i) {
            Input::InjectScroll({0, steps});
            app->Frame();
        }
        app->Frame();
    }

    TempFolder folder;
    std::unique_ptr<Application> app;
    // Both pointers refer to components owned by the scene, so they must not be used after the
    // application is reset.
    RudeRuruManager* manager = nullptr;
    VirtualCameraManager* cameras = nullptr;
};

// The level stays in the picture from every view a drag or the wheel gives; each view looks different.
TEST_F(CameraViewsTest, OrbitedAndZoomedViewsOfTheFirstLevel) {
    const Picture start = Shoot("start");
    const float yaw = manager->VCHolder()->transform().localEulerAngles().y;
    // Half the screen's width turns the view about a quarter round.
    Drag({320, 400}, {20, 0}, 32);
    // The remainder wraps the difference into -180 to 180: from 350 to 80 degrees gives -270,
    // which becomes 90. The sign is then dropped, so either direction passes.
    const float turned = std::remainder(manager->VCHolder()->transform().localEulerAngles().y - yaw, 360.0f);
    EXPECT_NEAR(std::fabs(turned), 90.0f, 5.0f);
    EXPECT_GT(ContainerOnScreen().z, 0.0f);
    const Picture orbited = Shoot("orbited");
    EXPECT_GT(orbited.Changed(start), 0.05f);
    // The opposite drag undoes the orbit, so the zoomed pictures differ from the start by zoom
    // rather than by angle.
    Drag({960, 400}, {-20, 0}, 32);

    // The depth test matters because a point behind the camera can still project to fractions
    // between 0 and 1.
    auto inView = [](Vector3 v) { return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1; };
    Wheel(1, 8);
    EXPECT_TRUE(inView(ContainerOnScreen()));
    EXPECT_LT(cameras->FOV(), 30.0f);
    const Picture in = Shoot("zoomed-in");
    // Twice the steps taken inwards, to pass the starting zoom instead of merely returning to it.
    Wheel(-1, 16);
    EXPECT_GT(cameras->FOV(), 60.0f);
    EXPECT_TRUE(inView(ContainerOnScreen()));
    const Picture out = Shoot("zoomed-out");
    EXPECT_GT(in.Changed(start), 0.05f);
    EXPECT_GT(out.Changed(start), 0.05f);
}

}  // namespace
}  // namespace vekt
