#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "game_flow/ReplayPlayer.h"
#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/input/VirtualButtons.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Widgets.h"
#include "records/ReplayLibrary.h"
#include "support/ProcessFolder.h"

namespace vekt {
namespace {

/// What a finished level left: its template, balls dropped and collected, shakes left.
using LevelResult = std::array<int, 4>;

/// The game scene opened again and again over one store, as a player closes the window and starts anew.
class ContinueGameTest : public ::testing::Test {
protected:
    void Open() {
        app.reset();
        ApplicationOptions options;
        options.seed = 2024;
        options.firstScene = "Brannock";
        options.preferenceFile = folder / "prefs.sqlite3";
        app = std::make_unique<Application>(options);
        ASSERT_TRUE(app->LoadFirstScene().empty());
        app->Frame();
        Follow(app->Scenes().Find("Game Manager")->GetComponent<RudeRuruManager>());
        app->Frame();
    }
    /// Notes each level the game finishes.
    void Follow(RudeRuruManager* game) {
        manager = game;
        followed = game;
        manager->LevelFinished.AddListener(*manager, [this] {
            finished.push_back({manager->CurrentLevel(), manager->BallsDropped(), manager->BallsCollected(),
                                manager->ShakeCount()});
        });
    }
    bool Shown(const std::string& path) {
        GameObject* object = app->Scenes().Find(path);
        return object && object->activeInHierarchy();
    }
    void Click(const std::string& path) {
        ASSERT_TRUE(app->StepUntil([&] { return Shown(path); }, 600)) << path;
        app->Frame();
        ASSERT_TRUE(Widgets::Click(path)) << path;
    }
    /// Drops while there is stock and shakes while balls are held, until the level is over.
    void PlayLevelOut() {
        const std::size_t levels = finished.size();
        ASSERT_TRUE(app->StepUntil(
            [&] {
                const bool dropping = manager->BallCount() > 0;
                VirtualButtons::SetHeld("RudeRuru", dropping);
                VirtualButtons::SetHeld("ShakeBox", !dropping && manager->BallsDetained() > 0);
                return finished.size() > levels;
            },
            60 * 240));
        VirtualButtons::ReleaseAll();
    }

    const std::filesystem::path folder = [] {
        const auto path = ProcessFolder() / ("continue-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(path);
        return path;
    }();
    std::unique_ptr<Application> app;
    RudeRuruManager* manager = nullptr;
    Ref<RudeRuruManager> followed;  ///< Absent once the scene that held it is gone.
    std::vector<LevelResult> finished;
};

TEST_F(ContinueGameTest, AGameCutOffInALevelGoesOnFromThatLevelsStartAndItsReplayJoinsTheParts) {
    Open();
    manager->startingBallCount = 12;
    Click("Interface/GameTypeMenu/Panel/BtnSequential");
    Click("Interface/ReadyMenu/Panel/BtnStart");
    PlayLevelOut();
    ASSERT_GT(finished.at(0)[2], 0) << "the first level must collect a ball for the game to go on";
    ASSERT_TRUE(app->StepUntil([&] { return manager->LevelPlayed() == 2; }, 60 * 15));
    const int level = manager->CurrentLevel();
    const int stock = manager->BallCount();
    const int shakes = manager->ShakeCount();
    const int total = manager->AccumulatedBalls();
    EXPECT_TRUE(FileExists(ReplayLibrary::ContinueFile()));
    // Some play in the second level, then the window closes.
    Click("Interface/ReadyMenu/Panel/BtnStart");
    VirtualButtons::SetHeld("RudeRuru", true);
    app->StepFrames(90);
    VirtualButtons::ReleaseAll();
    ASSERT_LT(manager->BallCount(), stock);

    const std::vector<LevelResult> firstLevel = finished;
    finished.clear();
    Open();
    ASSERT_TRUE(Shown("Interface/ConfirmDialog"));
    EXPECT_FALSE(Shown("Interface/GameTypeMenu"));
    Click("Interface/ConfirmDialog/Panel/BtnYes");
    app->Frame();
    EXPECT_TRUE(Shown("Interface/ReadyMenu"));
    EXPECT_EQ(manager->LevelPlayed(), 2);
    EXPECT_EQ(manager->CurrentLevel(), level);
    EXPECT_EQ(manager->BallCount(), stock);
    EXPECT_EQ(manager->ShakeCount(), shakes);
    EXPECT_EQ(manager->AccumulatedBalls(), total);
    Click("Interface/ReadyMenu/Panel/BtnStart");
    PlayLevelOut();
    const std::vector<LevelResult> played = {firstLevel.at(0), finished.at(0)};
    const Replay replay = manager->Recorder().Recording();
    ASSERT_EQ(replay.parts.size(), 2u);

    // The next start offers the game still; a new one is chosen, and the replay of both parts plays back.
    finished.clear();
    Open();
    Click("Interface/ConfirmDialog/Panel/BtnNo");
    app->Frame();
    EXPECT_FALSE(FileExists(ReplayLibrary::ContinueFile()));
    EXPECT_TRUE(Shown("Interface/GameTypeMenu"));
    ReplayPlayer player(replay, *manager);
    player.Start();
    // The second part plays in a scene started afresh, as the continued game did.
    ASSERT_TRUE(app->StepUntil(
        [&] {
            if (player.Manager() && !followed) Follow(player.Manager());
            return finished.size() == 2 || !player.IsPlaying();
        },
        60 * 600));
    EXPECT_FALSE(player.HasDiverged());
    EXPECT_EQ(finished, played);
}

}  // namespace
}  // namespace vekt
