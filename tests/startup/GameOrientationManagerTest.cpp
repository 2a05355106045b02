/*
 * Checks how the screen's size and orientation setting become a coarse orientation, portrait or
 * landscape, and a detailed one that also tells the two sides of each apart. Each test makes an
 * application, builds a scene with a manager and an interface canvas, and steps frames, since the
 * manager settles its values only when a frame runs. A change of the coarse value fires a signal,
 * which the fixture counts and the canvas's layout follows. The application must exist before
 * Build, which looks the scene up through the current one.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/CanvasScaler.h"
#include "startup/GameOrientationManager.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

using Mode = GameOrientationManager::Mode;

// By default only the numbers are set and no window opens. A size of 0 by 0 stands for a screen
// that does not tell its size.
ApplicationOptions ScreenOf(int width, int height, bool window = false) {
    ApplicationOptions options;
    options.windowWidth = width;
    options.windowHeight = height;
    options.openWindow = window;
    return options;
}

/// A scene with a manager in the given mode whose signal switches an interface canvas's layout.
constexpr const char* kScene = R"({"objects":[
  {"name":"Orientation","components":[{"type":"GameOrientationManager","operationMode":"%s",
    "OrientationChanged":[{"target":"Interface","component":"OrientationLayoutSwitch","method":"ApplyOrientation"}]}]},
  {"name":"Interface","components":[{"type":"Canvas"},{"type":"CanvasScaler"},{"type":"OrientationLayoutSwitch"}]}]})";

class GameOrientationManagerTest : public ::testing::Test {
protected:
    // The orientation setting is static and outlives the application, so a value left here would
    // decide the next test's result.
    void TearDown() override { Screen::orientation = ScreenOrientation::AutoRotation; }

    // Writes the mode's name into the scene text, builds it and counts the manager's signals from
    // then on. The count misses nothing, because the signal waits for a frame. Returns null if no
    // object named Orientation is found.
    GameOrientationManager* Build(Mode mode) {
        char text[1024];
        // Indexed by the mode's number, so the order must match the enum's.
        const char* names[] = {"Off", "Normal", "AlwaysPortrait", "AlwaysLandscape"};
        std::snprintf(text, sizeof text, kScene, names[static_cast<int>(mode)]);
        const auto errors = BuildSceneText(text, "orientation");
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
        GameObject* object = Application::Current().Scenes().Find("Orientation");
        if (!object) return nullptr;
        auto* manager = object->GetComponent<GameOrientationManager>();
        manager->OrientationChanged.AddListener([this] { ++changes; });
        return manager;
    }
    // Looks the canvas up by name on each call, so after a scene change it reports on whichever
    // object is called Interface at that moment.
    static CanvasScaler::Layout Layout() {
        return Application::Current().Scenes().Find("Interface")->GetComponent<CanvasScaler>()->layout;
    }

    int changes = 0;
};

TEST_F(GameOrientationManagerTest, StartedInPortraitTheSignalFiresOnceAtTheEndOfTheFirstFrame) {
    Application app(ScreenOf(1000, 2000));
    GameOrientationManager* manager = Build(Mode::Normal);
    // The manager is already the one in use once the scene is built, though it has no orientation
    // until a frame has run.
    ASSERT_EQ(GameOrientationManager::Instance(), manager);
    EXPECT_EQ(manager->GetOrientation(), ScreenOrientation::AutoRotation) << "before the first frame";
    app.Frame();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager->GetOrientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(manager->GetDetailedOrientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Layout(), CanvasScaler::Layout::Portrait);
    // Frames without a change must not fire the signal again.
    app.StepFrames(5);
    EXPECT_EQ(changes, 1);
}

TEST_F(GameOrientationManagerTest, TheOtherLandscapeSideChangesOnlyTheDetailedValue) {
    Application app(ScreenOf(1280, 720));
    Screen::orientation = ScreenOrientation::LandscapeLeft;
    GameOrientationManager* manager = Build(Mode::Normal);
    app.Frame();
    Screen::orientation = ScreenOrientation::LandscapeRight;
    app.Frame();
    EXPECT_EQ(manager->GetDetailedOrientation(), ScreenOrientation::LandscapeRight);
    // The coarse value names both landscape sides LandscapeLeft, as it names both portrait sides
    // Portrait below.
    EXPECT_EQ(manager->GetOrientation(), ScreenOrientation::LandscapeLeft);
    Screen::orientation = ScreenOrientation::PortraitUpsideDown;
    app.Frame();
    // The count runs from the start of the test. Starting in landscape fires nothing and neither
    // does the turn to the other side, so the one signal is the switch to portrait.
    EXPECT_EQ(changes, 1) << "upside down is portrait";
    EXPECT_EQ(manager->GetDetailedOrientation(), ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(manager->GetOrientation(), ScreenOrientation::Portrait);
}

TEST_F(GameOrientationManagerTest, AnUndeterminedDeviceLeavesBothValuesAsTheyWere) {
    // No screen size and auto-rotation: the platform leaves it to a device that cannot tell how it is held.
    Application app(ScreenOf(0, 0));
    Screen::orientation = ScreenOrientation::Portrait;
    GameOrientationManager* manager = Build(Mode::Normal);
    app.Frame();
    Screen::orientation = ScreenOrientation::AutoRotation;
    app.StepFrames(3);
    // The one signal comes from the first frame, in portrait. The three undetermined frames add
    // none.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager->GetOrientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(manager->GetDetailedOrientation(), ScreenOrientation::Portrait);
}

TEST_F(GameOrientationManagerTest, FixedModesHoldTheirOrientationAndOffChangesNothing) {
    struct Case {
        Mode mode;
        ScreenOrientation screen;
        int changes;
        ScreenOrientation coarse, detailed;
    };
    // The columns are the mode, the screen's setting, the signals expected, then the coarse and
    // the detailed value. The detailed value follows the screen only within the mode's own family:
    // AlwaysPortrait keeps PortraitUpsideDown but turns LandscapeLeft into Portrait. Only the
    // portrait rows expect a signal, as a start in landscape fires none.
    const Case cases[] = {
        {Mode::AlwaysPortrait, ScreenOrientation::LandscapeLeft, 1, ScreenOrientation::Portrait,
         ScreenOrientation::Portrait},
        {Mode::AlwaysPortrait, ScreenOrientation::PortraitUpsideDown, 1, ScreenOrientation::Portrait,
         ScreenOrientation::PortraitUpsideDown},
        {Mode::AlwaysLandscape, ScreenOrientation::Portrait, 0, ScreenOrientation::LandscapeLeft,
         ScreenOrientation::LandscapeLeft},
        {Mode::AlwaysLandscape, ScreenOrientation::LandscapeRight, 0, ScreenOrientation::LandscapeLeft,
         ScreenOrientation::LandscapeRight},
    };
    for (const Case& c : cases) {
        // Each row gets an application of its own, gone at the end of the pass, so no manager is
        // carried over to be taken for the first one.
        Application app(ScreenOf(1280, 720));
        Screen::orientation = c.screen;
        // The counter belongs to the fixture and would otherwise add up over the rows.
        changes = 0;
        GameOrientationManager* manager = Build(c.mode);
        app.StepFrames(3);
        EXPECT_EQ(changes, c.changes) << static_cast<int>(c.mode) << " " << static_cast<int>(c.screen);
        EXPECT_EQ(manager->GetOrientation(), c.coarse);
        EXPECT_EQ(manager->GetDetailedOrientation(), c.detailed);
    }
    // A manager that is off removes itself and never becomes the one in use.
    Application app(ScreenOf(1000, 2000));
    Build(Mode::Off);
    app.Frame();
    EXPECT_EQ(app.Scenes().Find("Orientation"), nullptr);
    // This also shows that the managers of the applications above are no longer registered.
    EXPECT_EQ(GameOrientationManager::Instance(), nullptr);
}

TEST_F(GameOrientationManagerTest, ASecondManagerRemovesItselfAndTheFirstServesTheNewScenesInterface) {
    Application app(ScreenOf(1280, 720));
    Screen::orientation = ScreenOrientation::LandscapeLeft;
    GameOrientationManager* first = Build(Mode::Normal);
    app.Frame();
    // A scene loaded later (here the same one again) brings its own manager and interface.
    app.Scenes().Find("Interface")->name = "Old Interface";
    // Both names are freed before the second build. Otherwise Build and Layout, which search by
    // name, could find the old objects, and the check that Orientation is gone could not tell the
    // two managers apart.
    first->gameObject().name = "First";
    // The second scene is added to the first without clearing it, so for a moment two managers
    // exist.
    Build(Mode::Normal);
    app.Frame();
    EXPECT_EQ(app.Scenes().Find("Orientation"), nullptr);
    EXPECT_EQ(GameOrientationManager::Instance(), first);
    // The new canvas is wired in its own scene text to the manager that has removed itself. The
    // layout check below therefore fails unless the first manager's change reaches that canvas
    // too.
    Screen::orientation = ScreenOrientation::Portrait;
    app.Frame();
    EXPECT_EQ(first->GetOrientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Layout(), CanvasScaler::Layout::Portrait) << "the new interface follows";
}

TEST_F(GameOrientationManagerTest, ResizingAcrossTheSquareSwitchesTheLayoutOnce) {
    // The only test here that needs a real window, because it resizes one while frames run.
    Application app(ScreenOf(1200, 1000, true));
    RenderSystem* renderer = app.Renderer();
    if (!renderer) GTEST_SKIP() << "no offscreen window";
    Build(Mode::Normal);
    app.Frame();
    EXPECT_EQ(Layout(), CanvasScaler::Layout::Landscape);
    int layoutChanges = 0;
    CanvasScaler::Layout last = Layout();
    // Forty frames from 1190 down to 800 at a height of 1000, passing the exact square at 1000.
    // Counting the switches catches a layout that flips back and forth near the square, which
    // comparing only the first and last layout would miss.
    for (int width = 1190; width >= 800; width -= 10) {
        renderer->SetWindowSize(width, 1000);
        app.Frame();
        if (Layout() != last) ++layoutChanges;
        last = Layout();
    }
    EXPECT_EQ(layoutChanges, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Layout(), CanvasScaler::Layout::Portrait);
}

}  // namespace
}  // namespace vekt
