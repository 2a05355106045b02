/*
 * Runs the sound, music and vibration switches over a preference file on disk and checks that
 * their state outlives the application. Run() drops the application and builds a new one over the
 * same file, so a second call within a test acts as a restart. It also refreshes manager and
 * settings, which point into the current scene. The pause state of AudioListener is static and is
 * not tied to one application, so it has to be reset by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game_flow/PreferenceSettings.h"
#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ProcessFolder.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

/// Each run is a fresh application over the same preference file, as a restart of the game is.
class PreferenceSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test so that tests do not share a file; a leftover from an
        // earlier run is removed before the first start.
        file =
            ProcessFolder() / (std::string("vekt-prefs-") +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite3");
        std::filesystem::remove(file);
        Run();
    }
    void TearDown() override {
        // The application goes first, so it no longer uses the file when that is removed.
        app.reset();
        AudioListener::SetPause(false);
        std::filesystem::remove(file);
    }
    void Run() {
        // Without this reset, make_unique would construct the new application while the old one
        // still lived.
        app.reset();
        ApplicationOptions options;
        options.preferenceFile = file;
        app = std::make_unique<Application>(options);
        const auto errors = BuildSceneText(R"({"objects":[
          {"name":"GameManager","components":[{"type":"RudeRuruManager"},{"type":"PreferenceSettings"}]}]})",
                                           "prefs-lab");
        ASSERT_TRUE(errors.empty());
        app->Frame();
        GameObject* object = app->Scenes().Find("GameManager");
        manager = object->GetComponent<RudeRuruManager>();
        settings = object->GetComponent<PreferenceSettings>();
    }
    // The default of -7 keeps a missing key from passing for a stored 0 or 1.
    int Stored(const char* key) { return PreferenceStore::Current().GetInt(key, -7); }

    std::filesystem::path file;
    std::unique_ptr<Application> app;
    RudeRuruManager* manager = nullptr;
    PreferenceSettings* settings = nullptr;
};

TEST_F(PreferenceSettingsTest, AFirstRunHasEverythingOn) {
    EXPECT_FALSE(AudioListener::Paused());
    EXPECT_TRUE(manager->IsMusicOn());
    EXPECT_TRUE(manager->IsVibrationOn());
}

TEST_F(PreferenceSettingsTest, SwitchesAreStoredAndSurviveARestart) {
    settings->ToggleSound();
    settings->ToggleMusic();
    settings->ToggleVibration();
    EXPECT_TRUE(AudioListener::Paused());
    EXPECT_EQ(Stored(PreferenceSettings::STATUS_SOUND_ON), 0);
    EXPECT_EQ(Stored(PreferenceSettings::STATUS_MUSIC_ON), 0);
    EXPECT_EQ(Stored(PreferenceSettings::STATUS_VIBRATION_ON), 0);

    // Unpaused by hand, so that the pause seen after Run() must come from the stored 0 and not
    // from the toggle above.
    AudioListener::SetPause(false);
    Run();
    EXPECT_TRUE(AudioListener::Paused());
    EXPECT_FALSE(manager->IsMusicOn());
    EXPECT_FALSE(manager->IsVibrationOn());

    settings->ToggleSound();
    EXPECT_FALSE(AudioListener::Paused());
    EXPECT_EQ(Stored(PreferenceSettings::STATUS_SOUND_ON), 1);
}

TEST_F(PreferenceSettingsTest, OnlyAStoredOneReadsAsOn) {
    // 2 is a valid integer but not 1, so it reads as off, although a plain nonzero test would take
    // it as on.
    PreferenceStore::Current().SetInt(PreferenceSettings::STATUS_MUSIC_ON, 2);
    PreferenceStore::Current().SetString(PreferenceSettings::STATUS_VIBRATION_ON, "1");
    Run();
    EXPECT_FALSE(manager->IsMusicOn());
    EXPECT_TRUE(manager->IsVibrationOn());  // a text under the key is no integer: the default, on
}

}  // namespace
}  // namespace vekt
