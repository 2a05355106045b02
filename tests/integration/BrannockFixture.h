#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/input/VirtualButtons.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/widgets/Widgets.h"
#include "playfield/Dropper.h"
#include "playfield/DropperContainerSet.h"

namespace vekt {

/// The real game scene, headless with a fixed seed, its manager found and its first frame run.
class BrannockTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto errors = app.LoadFirstScene();
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
        app.Frame();
        GameObject* object = app.Scenes().Find("Game Manager");
        ASSERT_NE(object, nullptr);
        manager = object->GetComponent<RudeRuruManager>();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        VirtualButtons::ReleaseAll();
        Time::SetTimeScale(1.0f);
        std::filesystem::remove(PreferenceFile());
    }

    DropperContainerSet& Set() { return *manager->CurrentDropperContainerSet(); }
    /// Starts a game as the game type menu does and leaves the ready screen through its start button.
    void StartGame(const char* button = "BtnSequential") {
        app.Frame();  // the game type menu wires its buttons in its first frame
        ASSERT_TRUE(Widgets::Click(std::string("Interface/GameTypeMenu/Panel/") + button));
        PressStart();
    }
    /// The ready screen's start button, once the screen has had its first frame.
    void PressStart() {
        app.Frame();
        ASSERT_TRUE(Widgets::Click("Interface/ReadyMenu/Panel/BtnStart"));
    }
    /// Holds the drop button until the stock is spent, then the shake button until the level is complete.
    bool PlayLevelOut(float maxSeconds) {
        const bool done = app.StepUntil(
            [&] {
                const bool dropping = manager->BallCount() > 0;
                VirtualButtons::SetHeld("RudeRuru", dropping);
                VirtualButtons::SetHeld("ShakeBox", !dropping && manager->BallsDetained() > 0);
                return manager->IsCompleted();
            },
            static_cast<int>(maxSeconds * 60));
        VirtualButtons::ReleaseAll();
        return done;
    }

    /// Lets the rewarded advertisement a confirmed bonus request put up run to its end on real time.
    void WatchRewardedAd() {
        ASSERT_TRUE(app.Scenes().Find("Ads/Rewarded")->activeInHierarchy());
        app.StepSeconds(5.1f);
        ASSERT_FALSE(app.Scenes().Find("Ads/Rewarded")->activeInHierarchy());
    }
    /// Closes the interstitial that comes up when a game ends, as a player does with its close button.
    void CloseInterstitial(int maxFrames) {
        ASSERT_TRUE(app.StepUntil([&] { return app.Scenes().Find("Ads/Interstitial")->activeInHierarchy(); },
                                  maxFrames));
        app.Frame();
        ASSERT_TRUE(Widgets::Click("Ads/Interstitial/Close"));
    }

    static ApplicationOptions Options() {
        ApplicationOptions options;
        options.seed = 2024;
        options.firstScene = "Brannock";
        options.preferenceFile = PreferenceFile();
        std::filesystem::remove(options.preferenceFile);
        return options;
    }
    /// A store of the test's own, so records and switches start empty and the player's are never touched.
    static std::filesystem::path PreferenceFile() {
        return std::filesystem::temp_directory_path() /
               (std::string("vekt-brannock-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                "-" + std::to_string(getpid()) + ".sqlite3");
    }

    Application app{Options()};
    RudeRuruManager* manager = nullptr;
};

}  // namespace vekt
