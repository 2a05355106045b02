/*
 * Checks what Screen and Device report while an Application is alive, with and without a window,
 * and how links are recorded. Screen and Device are reached through static calls, so a test first
 * creates the Application whose size or quit state it wants to read. The test for links needs no
 * Application, only a living URLRecording.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/device/URLRecording.h"
#include "platform/render/RenderSystem.h"

namespace vekt {
namespace {

ApplicationOptions Sized(int width, int height, bool window) {
    ApplicationOptions options;
    options.windowWidth = width;
    options.windowHeight = height;
    options.openWindow = window;
    return options;
}

TEST(DeviceTest, HeadlessTheScreenIsTheWindowSizeSettingAndItsShapeTheOrientation) {
    struct Case {
        int width, height;
        ScreenOrientation expected;
    };
    // Portrait needs a height greater than the width, so the square counts as landscape. A size of
    // 0 by 0 has no shape and leaves AutoRotation as the answer.
    for (const Case& c : {Case{1280, 720, ScreenOrientation::LandscapeLeft}, Case{720, 1280, ScreenOrientation::Portrait},
                          Case{800, 800, ScreenOrientation::LandscapeLeft}, Case{0, 0, ScreenOrientation::AutoRotation}}) {
        // Made anew in each pass, and destroyed at its end, so one case's size does not carry over
        // to the next.
        Application app(Sized(c.width, c.height, false));
        EXPECT_EQ(Screen::Width(), c.width);
        EXPECT_EQ(Screen::Height(), c.height);
        EXPECT_EQ(Screen::CurrentOrientation(), c.expected) << c.width << "x" << c.height;
        // A desktop cannot tell how it is held.
        EXPECT_EQ(Device::Orientation(), DeviceOrientation::Unknown);
    }
}

TEST(DeviceTest, AFixedOrientationSettingIsTheScreensOrientation) {
    Application app(Sized(720, 1280, false));
    Screen::orientation = ScreenOrientation::LandscapeRight;
    EXPECT_EQ(Screen::CurrentOrientation(), ScreenOrientation::LandscapeRight);
    // With AutoRotation the shape decides again, and 720 by 1280 is portrait. This also undoes the
    // static setting made above.
    Screen::orientation = ScreenOrientation::AutoRotation;
    EXPECT_EQ(Screen::CurrentOrientation(), ScreenOrientation::Portrait);
}

TEST(DeviceTest, ResizingTheWindowTurnsTheScreen) {
    Application app(Sized(640, 360, true));
    RenderSystem* renderer = app.Renderer();
    if (!renderer) GTEST_SKIP() << "no offscreen window";
    // Compared with the renderer's drawable size and not with 640, since pixels and window units
    // can differ on dense displays.
    EXPECT_EQ(Screen::Width(), renderer->DrawableWidth());
    EXPECT_EQ(Screen::CurrentOrientation(), ScreenOrientation::LandscapeLeft);
    renderer->SetWindowSize(360, 640);
    // A frame runs between the resize and the reads, giving the new size a chance to reach the
    // Screen.
    app.Frame();
    EXPECT_EQ(Screen::Height(), renderer->DrawableHeight());
    EXPECT_GT(Screen::Height(), Screen::Width());
    EXPECT_EQ(Screen::CurrentOrientation(), ScreenOrientation::Portrait);
}

TEST(DeviceTest, IdentityVersionAndQuit) {
    Application app;
    EXPECT_EQ(Device::Platform(), RuntimePlatform::LinuxDesktop);
    EXPECT_EQ(Device::Version(), VEKT_VERSION);
    EXPECT_EQ(Screen::orientation, ScreenOrientation::AutoRotation);
    Screen::SetSleepTimeout(SleepTimeout::kNeverSleep);
    EXPECT_EQ(Screen::GetSleepTimeout(), SleepTimeout::kNeverSleep);
    // Puts the timeout back to the system's setting before the test ends.
    Screen::SetSleepTimeout(SleepTimeout::kSystemSetting);
    Device::Vibrate();  // no haptic device here: nothing happens, nothing fails
    EXPECT_FALSE(app.QuitRequested());
    // Quit only leaves a request that the application can be asked about; the process goes on, so
    // the check after it still runs.
    Device::Quit();
    EXPECT_TRUE(app.QuitRequested());
}

TEST(DeviceTest, WhileARecordingLivesLinksAreRecordedInsteadOfOpened) {
    URLRecording outer;
    EXPECT_TRUE(Device::OpenURL("vekt-test://first"));
    {
        // Recordings nest: the innermost one alone takes the link, and when it is destroyed at the
        // end of the block the outer one records again. That is why "second" is missing from the
        // outer list.
        URLRecording inner;
        Device::OpenURL("vekt-test://second");
        EXPECT_EQ(inner.URLs(), std::vector<std::string>{"vekt-test://second"});
    }
    Device::OpenURL("vekt-test://third");
    EXPECT_EQ(outer.URLs(), (std::vector<std::string>{"vekt-test://first", "vekt-test://third"}));
}

}  // namespace
}  // namespace vekt
