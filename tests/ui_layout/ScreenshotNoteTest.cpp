/*
 * Drives the game in an offscreen window and checks the note that follows a press of the
 * screenshot key, for a save that works and for one that fails. The fixture points the per-user
 * data folder at a temporary one before the application exists, then Load brings up the game scene
 * and finds the note. Press feeds key events through SDL's queue, so a test passes through the
 * same input path as a real key. Tests may write preferences between SetUp and Load.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "InterfaceLab.h"
#include "game_flow/KeyPreferences.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/Folders.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/time/Time.h"
#include "platform/widgets/Text.h"
#include "startup/LocalizationManager.h"
#include "support/ProcessFolder.h"
#include "ui/ScreenshotNote.h"

namespace vekt {
namespace {

/// The game scene in an offscreen window, its per-user folder a fresh one of the test's own, frames a tenth of
/// a second long.
class ScreenshotNoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_DATA_HOME");
        savedHome = old ? old : "";
        // Kept apart from the value so that TearDown can tell a variable that was unset from one
        // that was set but empty.
        hadHome = old != nullptr;
        std::string home = (ProcessFolder() / "vekt-note-home-XXXXXX").string();
        // mkdtemp replaces the six X's in place, which is why it gets the string's own buffer and
        // why home names the real folder afterwards.
        ASSERT_TRUE(mkdtemp(home.data()));
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        ApplicationOptions options = LabOptions(width, height, true);
        options.firstScene = firstScene;
        // With a fixed tenth of a second per frame, a count of frames is a length of time: 15
        // frames are 1.5 seconds.
        options.headlessFrameTime = 0.1f;
        app = std::make_unique<Application>(options);
        ASSERT_NE(app->Renderer(), nullptr) << "no offscreen window";
    }
    void TearDown() override {
        // The application goes before the environment is put back, so it never runs with the
        // restored folder. A SetUp that stopped early leaves app null, and the reset is then
        // harmless.
        app.reset();
        // Key bindings are installed for the whole process, so a key moved by one test would
        // otherwise carry over to the next.
        KeyBindings::Install(KeyBindings::Defaults());
        hadHome ? setenv("XDG_DATA_HOME", savedHome.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    }
    void Load() {
        const auto errors = app->LoadFirstScene();
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
        // When the first scene is the start-up one, the game scene only becomes active some frames
        // later; the note is looked up after that.
        ASSERT_TRUE(app->StepUntil([&] { return app->Scenes().ActiveSceneName() == "Brannock"; }, 30));
        app->Frame();
        note = app->Scenes().Find("ScreenshotNote")->GetComponent<ScreenshotNote>();
        ASSERT_NE(note, nullptr);
    }
    /// Presses and lets go of a key as the window reports it, then runs the frame that sees it.
    void Press(SDL_Scancode key) {
        // Both events are queued before the one frame runs, so that frame handles the press and
        // the release together.
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = key;
            e.key.keysym.sym = SDL_GetKeyFromScancode(key);
            SDL_PushEvent(&e);
        }
        app->Frame();
    }
    std::string NoteText() { return app->Scenes().Find("ScreenshotNote/Note/Text")->GetComponent<Text>()->GetText(); }
    float NoteOpacity() { return app->Scenes().Find("ScreenshotNote/Note/Text")->GetComponent<Text>()->color.a; }

    std::unique_ptr<Application> app;
    std::string firstScene = "Brannock";
    int width = 960;
    int height = 540;
    ScreenshotNote* note = nullptr;
    std::string savedHome;
    bool hadHome = false;
};

TEST_F(ScreenshotNoteTest, ASavedScreenshotIsNamedOnScreenForAboutTwoSecondsFadingOut) {
    Load();
    EXPECT_FALSE(note->IsShown());
    Press(SDL_SCANCODE_F12);
    const std::filesystem::path& file = app->Renderer()->LastScreenshot().file;
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.parent_path(), UserDataFolder() / "screenshots");
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    ASSERT_TRUE(note->IsShown());
    EXPECT_EQ(NoteText(), "Screenshot saved: " + file.filename().string());
    EXPECT_FLOAT_EQ(NoteOpacity(), 1.0f);
    const std::filesystem::path folder = VEKT_SCREENS_FOLDER;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(app->Renderer()->SaveScreenshot(folder / "screenshot-note.png"));

    // Real time, not the game clock: a stopped clock does not hold the note up.
    Time::SetTimeScale(0.0f);
    // Fifteen frames bring the note to about 1.5 seconds, partly faded; the six below take it past
    // 2 seconds, when it must be gone.
    app->StepFrames(15);
    ASSERT_TRUE(note->IsShown());
    EXPECT_LT(NoteOpacity(), 0.9f);
    EXPECT_GT(NoteOpacity(), 0.1f);
    app->StepFrames(6);
    EXPECT_FALSE(note->IsShown());
    // The time scale is static, so it is set back for whatever runs next in this process.
    Time::SetTimeScale(1.0f);
}

class StartedScreenshotNoteTest : public ScreenshotNoteTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so these values are in place when
    // the options are built.
    StartedScreenshotNoteTest() {
        firstScene = "StartUp";
        width = 540;
        height = 960;
    }
};

// As a player starts the game, in Japanese, with the screenshot key moved to F10.
TEST_F(StartedScreenshotNoteTest, AFailedSaveSaysSoAndTheStoredKeyTakesTheScreenshotInsteadOfF12) {
    // Stored before Load, so the start-up scene finds a language already chosen when it runs.
    PreferenceStore::Current().SetInt(LocalizationManager::SCREENLANG, 2);
    PreferenceStore::Current().SetString(KeyPreferences::KEY_SCREENSHOT, "F10");
    KeyPreferences::Apply(PreferenceStore::Current());
    Load();
    // A file where the screenshots' folder would go.
    std::ofstream(UserDataFolder() / "screenshots") << "in the way";
    Press(SDL_SCANCODE_F12);
    EXPECT_EQ(app->Renderer()->LastScreenshot().count, 0);
    EXPECT_FALSE(note->IsShown());
    Press(SDL_SCANCODE_F10);
    // The count goes up for a failed save too; the empty file path is what marks the failure.
    EXPECT_EQ(app->Renderer()->LastScreenshot().count, 1);
    EXPECT_TRUE(app->Renderer()->LastScreenshot().file.empty());
    ASSERT_TRUE(note->IsShown());
    EXPECT_EQ(NoteText(), "スクリーンショットを保存できませんでした");
    const std::filesystem::path folder = VEKT_SCREENS_FOLDER;
    std::filesystem::create_directories(folder);
    // This picture goes straight to the screens folder, so the blocked screenshots folder doesn't
    // affect it.
    EXPECT_TRUE(app->Renderer()->SaveScreenshot(folder / "screenshot-note-failed-portrait-jp.png"));
}

}  // namespace
}  // namespace vekt
