/*
 * Checks how the game window gets its size and place: first the arithmetic of
 * WindowPlacement::Fit, then real windows that are opened, changed, closed and opened again.
 * PlayedWindowTest keeps one store file for the length of a test, so a second Open stands for the
 * next start of the game. Changes are made through SDL, followed by a frame, and app is reset
 * before the store or a new window is looked at.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/WindowPlacement.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ProcessFolder.h"

namespace vekt {
namespace {

TEST(WindowFitTest, APortraitWindowTakesAtMostNineTenthsOfTheUsableHeight) {
    struct Case {
        WindowRect usable;
        int width;
        int height;
    };
    // For a height of 728, nine tenths are 655 and the width follows as 655 * 540 / 960 = 368. At
    // 1400 the limit of 1260 is above 960, so the size stays. At a width of 500 the width is the
    // tighter limit: 450, and so a height of 800. An empty usable area leaves the wanted size as
    // it is.
    for (const Case& c : {Case{{0, 0, 1366, 728}, 368, 655}, Case{{0, 0, 1280, 800}, 405, 720},
                          Case{{0, 0, 2560, 1400}, 540, 960}, Case{{0, 0, 500, 1400}, 450, 800},
                          Case{{0, 0, 0, 0}, 540, 960}}) {
        SCOPED_TRACE(std::to_string(c.usable.width) + "x" + std::to_string(c.usable.height));
        const WindowRect fit = WindowPlacement::Fit(540, 960, c.usable);
        EXPECT_EQ(fit.width, c.width);
        EXPECT_EQ(fit.height, c.height);
    }
}

// A played game (not headless) in a real offscreen window, with a preference store of its own.
class PlayedWindowTest : public ::testing::Test {
protected:
    // Removed once per test and not in Open, so that the first Open finds no remembered window and
    // a later one does.
    void SetUp() override { std::filesystem::remove(store); }
    void Open() {
        ApplicationOptions options;
        options.headless = false;
        options.openWindow = true;
        options.windowWidth = 540;
        options.windowHeight = 960;
        options.preferenceFile = store;
        // The new Application is built before the assignment would destroy an old one. Tests that
        // open a second time therefore reset app first, so that two never live at once.
        app = std::make_unique<Application>(options);
        ASSERT_NE(app->Renderer(), nullptr) << "no offscreen window";
        app->Frame();
    }
    SDL_Window* Window() { return app->Renderer()->Window(); }
    WindowRect Usable() {
        SDL_Rect r{};
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(Window()), &r);
        return {r.x, r.y, r.w, r.h};
    }

    // The test's name is part of the file name, so that tests do not find each other's windows.
    std::filesystem::path store = ProcessFolder() / (std::string("vekt-window-") +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                                     ".sqlite3");
    std::unique_ptr<Application> app;
};

TEST_F(PlayedWindowTest, TheFirstWindowIsPortraitAndFitsTheDisplay) {
    Open();
    int w = 0, h = 0;
    SDL_GetWindowSize(Window(), &w, &h);
    const WindowRect usable = Usable();
    EXPECT_LT(w, h);
    EXPECT_LE(h, usable.height * 9 / 10);
    // The tolerance allows for whole pixels: 368 / 655 is 0.5618 against 0.5625.
    EXPECT_NEAR(static_cast<float>(w) / static_cast<float>(h), 540.0f / 960.0f, 0.01f);
}

TEST_F(PlayedWindowTest, SizePositionAndFullScreenComeBackAtTheNextStart) {
    Open();
    SDL_SetWindowSize(Window(), 400, 600);
    SDL_SetWindowPosition(Window(), 30, 40);
    // A frame runs between the change and the close, so the application has a turn to take in the
    // new size and position.
    app->Frame();
    app.reset();
    Open();
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(Window(), &w, &h);
    SDL_GetWindowPosition(Window(), &x, &y);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_FALSE(app->Renderer()->IsFullscreen());

    app->Renderer()->SetFullscreen(true);
    app->Frame();
    app.reset();
    Open();
    EXPECT_TRUE(app->Renderer()->IsFullscreen());
    // A run spent in full screen keeps the window's own place for when the player leaves full screen.
    app.reset();
    // Opened only after the application is gone, so what is read here is what it left in the file.
    const PreferenceStore kept(store);
    EXPECT_EQ(kept.GetInt("Window_Width"), 400);
    EXPECT_EQ(kept.GetInt("Window_Height"), 600);
    EXPECT_EQ(kept.GetInt("Window_Fullscreen"), 1);
}

TEST_F(PlayedWindowTest, AWindowRememberedOffEveryDisplayOpensOnTheFirst) {
    Open();
    SDL_SetWindowPosition(Window(), -20000, -20000);
    app->Frame();
    app.reset();
    Open();
    int x = 0, y = 0;
    SDL_GetWindowPosition(Window(), &x, &y);
    // Only the left and top edges are compared, so any place that does not start before the usable
    // area passes.
    const WindowRect usable = Usable();
    EXPECT_GE(x, usable.x);
    EXPECT_GE(y, usable.y);
}

TEST_F(PlayedWindowTest, TheScreenTellsWhenTheWindowLosesAndRegainsTheFocus) {
    Open();
    EXPECT_TRUE(Screen::HasFocus());
    for (const auto& [change, focused] : {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, false},
                                         std::pair{SDL_WINDOWEVENT_FOCUS_GAINED, true}}) {
        // The event is made by hand and carries the window's ID. The next frame takes it from
        // SDL's queue, so no real change of focus is needed.
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(change);
        event.window.windowID = SDL_GetWindowID(Window());
        SDL_PushEvent(&event);
        app->Frame();
        EXPECT_EQ(Screen::HasFocus(), focused);
    }
}

}  // namespace
}  // namespace vekt
