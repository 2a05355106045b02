#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "BrannockFixture.h"
#include "playfield/DropItemCollector.h"
#include "playfield/ShakeController.h"

namespace vekt {
namespace {

// Six balls fall beside the container onto the collector, then six into it with no shake to free them: the level
// ends normally, balls still getting out during the ten seconds count, and the next level carries them over.
TEST_F(BrannockTest, NormalEndWaitsTenSecondsThenTheNextLevelStartsWithTheCollectedBalls) {
    manager->startingBallCount = 12;
    manager->startingShakeCount = 0;
    StartGame();
    Transform& dropPoint = *Set().dropper->dropPoint;
    const Vector3 intoContainer = dropPoint.position();
    dropPoint.SetPosition(Set().transform().position() + Vector3{8, 0, 0});
    Set().ItemDropped.AddListener([&] {
        if (manager->BallsDropped() == 6) dropPoint.SetPosition(intoContainer);
    });
    ASSERT_TRUE(PlayLevelOut(60.0f));
    ASSERT_FALSE(manager->IsPerfectCompletion());
    app.StepSeconds(9.8f);
    ASSERT_EQ(manager->LevelPlayed(), 1);
    const int collected = manager->BallsCollected();
    EXPECT_GE(collected, 6);
    EXPECT_EQ(manager->BallsDetained(), 12 - collected);
    app.StepSeconds(0.4f);
    ASSERT_EQ(manager->LevelPlayed(), 2);
    EXPECT_EQ(manager->CurrentLevel(), 1);
    EXPECT_EQ(manager->BallBonus(), 0);
    EXPECT_EQ(manager->BallCount(), collected);
    EXPECT_EQ(manager->ShakeCount(), 0);
    EXPECT_EQ(manager->AccumulatedBalls(), collected);
}

// Balls released beside the container fall straight onto the collector: the level ends perfectly whatever the
// container's shape.
TEST_F(BrannockTest, PerfectEndAddsTheBonusAfterThreeSeconds) {
    manager->startingBallCount = 3;
    StartGame();
    Transform& dropPoint = *Set().dropper->dropPoint;
    dropPoint.SetPosition(Set().transform().position() + Vector3{8, 0, 0});
    ASSERT_TRUE(PlayLevelOut(60.0f));
    ASSERT_TRUE(manager->IsPerfectCompletion()) << manager->BallsDetained() << " balls were not collected";
    app.StepSeconds(2.8f);
    EXPECT_EQ(manager->LevelPlayed(), 1);
    app.StepSeconds(0.4f);
    EXPECT_EQ(manager->LevelPlayed(), 2);
    EXPECT_EQ(manager->CurrentLevel(), 1);
    EXPECT_EQ(manager->BallCount(), 3 + 10);
    EXPECT_EQ(manager->ShakeCount(), manager->startingShakeCount + 10);
}

TEST_F(BrannockTest, LevelWithNoBallCollectedEndsTheGame) {
    manager->startingBallCount = 3;
    manager->startingShakeCount = 2;
    StartGame();
    // A collector that is gone takes in nothing, so every ball stays detained.
    Destroy(&Set().dropItemCollector->gameObject());
    ASSERT_TRUE(PlayLevelOut(60.0f));
    EXPECT_FALSE(manager->IsPerfectCompletion());
    EXPECT_EQ(manager->BallsDropped(), 3);
    app.StepSeconds(12.0f);
    EXPECT_EQ(manager->LevelPlayed(), 1);
    EXPECT_EQ(manager->BallsCollected(), 0);
    EXPECT_TRUE(manager->IsCompleted());
    EXPECT_EQ(manager->AccumulatedBalls(), 0);
}

// The level sets report through their own signals here, so many levels pass quickly; the installed copies,
// the template list and the order are the real ones.
TEST_F(BrannockTest, RandomizedOrderNeverRepeatsALevel) {
    manager->startingBallCount = 1;
    StartGame("BtnRandomized");
    std::vector<int> order{manager->CurrentLevel()};
    for (int i = 0; i < 15; ++i) {
        const int stock = manager->BallCount();
        for (int b = 0; b < stock; ++b) Set().ItemDropped.Invoke();
        for (int b = 0; b < stock; ++b) Set().ItemCollected.Invoke();
        ASSERT_TRUE(app.StepUntil([&] { return manager->LevelPlayed() == i + 2; }, 400));
        PressStart();
        order.push_back(manager->CurrentLevel());
    }
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << "at level " << i;
    EXPECT_GT(std::set<int>(order.begin(), order.end()).size(), 3u);
}

TEST_F(BrannockTest, ShakeRequestedWhileOneRunsIsRefusedAndCostsNothing) {
    StartGame();
    app.Frame();
    const int stock = manager->ShakeCount();
    manager->Shake();
    ASSERT_EQ(manager->ShakeCount(), stock - 1);
    ShakeController& shaker = *Set().shakeController;
    ASSERT_TRUE(shaker.IsShaking());
    app.StepFrames(3);
    manager->Shake();
    EXPECT_EQ(manager->ShakeCount(), stock - 1);
    ASSERT_TRUE(app.StepUntil([&] { return !shaker.IsShaking(); }, 120));
    manager->Shake();
    EXPECT_EQ(manager->ShakeCount(), stock - 2);
}

TEST_F(BrannockTest, HoldingTheDropButtonDropsOncePerHoldOff) {
    StartGame();
    app.Frame();
    Dropper& dropper = *manager->CurrentDropper();
    dropper.minHiatus = 0.0f;  // leaves the input's hold-off as the only limit
    const int stock = manager->BallCount();
    std::vector<double> dropTimes;
    Set().ItemDropped.AddListener([&] { dropTimes.push_back(Time::GameTimeExact()); });
    VirtualButtons::SetHeld("RudeRuru", true);
    app.StepSeconds(3.0f);
    VirtualButtons::SetHeld("RudeRuru", false);
    ASSERT_GE(dropTimes.size(), 5u);
    EXPECT_LE(dropTimes.size(), 6u);
    for (std::size_t i = 1; i < dropTimes.size(); ++i) {
        const double gap = dropTimes[i] - dropTimes[i - 1];
        EXPECT_GE(gap, 0.5 - 1e-6);
        EXPECT_LE(gap, 0.5 + 2.5 / 60.0);
    }
    EXPECT_EQ(manager->BallsDropped(), static_cast<int>(dropTimes.size()));
    EXPECT_EQ(manager->BallCount(), stock - static_cast<int>(dropTimes.size()));
}

TEST_F(BrannockTest, RestartBuildsTheSceneAnew) {
    StartGame();
    Ref<RudeRuruManager> old(manager);
    manager->Restart();
    app.Frame();
    EXPECT_FALSE(old);
    GameObject* object = app.Scenes().Find("Game Manager");
    ASSERT_NE(object, nullptr);
    auto* fresh = object->GetComponent<RudeRuruManager>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->LevelPlayed(), 0);
    EXPECT_FALSE(fresh->CurrentDropperContainerSet());
}

}  // namespace
}  // namespace vekt
