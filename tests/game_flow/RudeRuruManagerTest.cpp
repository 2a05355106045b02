/*
 * Takes the game manager through whole levels built from the small lab templates. Drops and
 * collections are mostly raised as signals on the installed set, and stepping the application lets
 * the manager notice a finished level and wait out its delay. Starting counts are set before
 * StartNewGame, and completion is looked at after a frame has run. The later tests use the real
 * dropper, shaker and camera rig of the lab level in place of bare signals.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameFlowFixture.h"
#include "camera/VirtualCameraManager.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCameraRig.h"
#include "playfield/ShakeController.h"

namespace vekt {
namespace {

TEST_F(GameFlowTest, CountsWhatTheInstalledSetReports) {
    manager->StartNewGame();
    ASSERT_TRUE(manager->CurrentDropperContainerSet());
    EXPECT_EQ(Set().GetNameID(), "LAB_0");
    EXPECT_EQ(manager->LevelPlayed(), 1);
    EXPECT_EQ(manager->BallCount(), 100);
    EXPECT_EQ(manager->ShakeCount(), 20);

    Drop(3);
    Collect(1);
    EXPECT_EQ(manager->BallCount(), 97);
    EXPECT_EQ(manager->BallsDropped(), 3);
    EXPECT_EQ(manager->BallsCollected(), 1);
    // Detained balls are those dropped but not collected: 3 - 1 = 2.
    EXPECT_EQ(manager->BallsDetained(), 2);
    EXPECT_EQ(manager->AccumulatedBalls(), 1);
}

// What happens in a level and how it should then be judged. PrintTo lets a failure show the case's
// name instead of its raw bytes.
struct CompletionCase {
    const char* name;
    int shakes, drops, collects;
    bool completed, perfect;
    friend void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }
};

class CompletionTest : public GameFlowTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, CompleteOnlyWithEmptyStockAndNothingDetainedOrNoShakeLeft) {
    const CompletionCase& c = GetParam();
    // With a stock of two, two drops and one collection leave stock 0 and one ball detained. That
    // ends the level when no shakes are left, but not with 20, because a shake could still free
    // the ball. One drop leaves stock 1, which keeps the level open even though nothing is
    // detained.
    manager->startingBallCount = 2;
    manager->startingShakeCount = c.shakes;
    manager->StartNewGame();
    Drop(c.drops);
    Collect(c.collects);
    app.Frame();
    EXPECT_EQ(manager->IsCompleted(), c.completed);
    EXPECT_EQ(manager->IsPerfectCompletion(), c.perfect);
}

INSTANTIATE_TEST_SUITE_P(
    GameFlow, CompletionTest,
    ::testing::Values(CompletionCase{"EveryBallCollected", 20, 2, 2, true, true},
                      CompletionCase{"DetainedWithoutShakes", 0, 2, 1, true, false},
                      CompletionCase{"DetainedWithShakesLeft", 20, 2, 1, false, false},
                      CompletionCase{"StockLeft", 0, 1, 1, false, false},
                      CompletionCase{"NothingDroppedYet", 0, 0, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFlowTest, PerfectEndMovesOnAfterThreeSecondsWithCollectedBallsAndBonus) {
    manager->startingBallCount = 4;
    manager->StartNewGame();
    Drop(4);
    Collect(4);
    app.Frame();
    ASSERT_TRUE(manager->IsPerfectCompletion());
    // 2.9 and then 0.2 seconds put the two checks on either side of the three-second wait.
    app.StepSeconds(2.9f);
    EXPECT_EQ(manager->LevelPlayed(), 1);
    app.StepSeconds(0.2f);
    EXPECT_EQ(manager->LevelPlayed(), 2);
    EXPECT_EQ(manager->CurrentLevel(), 1);
    EXPECT_EQ(manager->BallBonus(), 10);
    EXPECT_EQ(manager->ShakeBonus(), 10);
    // The new stock is what was collected plus the bonus, 4 + 10 = 14; the starting count is not
    // given again. Shakes carry over whole, 20 + 10 = 30.
    EXPECT_EQ(manager->BallCount(), 4 + 10);
    EXPECT_EQ(manager->ShakeCount(), 20 + 10);
    EXPECT_EQ(manager->BallsDropped(), 0);
    EXPECT_FALSE(manager->IsCompleted());
    // The accumulated count runs on across levels, while the dropped count above starts again at
    // 0.
    EXPECT_EQ(manager->AccumulatedBalls(), 4);
}

TEST_F(GameFlowTest, NormalEndWaitsTenRealSecondsCountsLateBallsAndGivesNoBonus) {
    manager->startingBallCount = 3;
    // Without shakes the two balls still detained cannot hold the level open, so it ends as a
    // normal completion.
    manager->startingShakeCount = 0;
    manager->StartNewGame();
    Drop(3);
    Collect(1);
    app.Frame();
    ASSERT_TRUE(manager->IsCompleted());
    ASSERT_FALSE(manager->IsPerfectCompletion());
    // The wait runs on real time, so a stopped game clock does not hold it.
    Time::SetTimeScale(0.0f);
    app.StepSeconds(9.8f);
    EXPECT_EQ(manager->LevelPlayed(), 1);
    // Collected during the wait, after completion was already found. It still counts: 1 + 1 = 2
    // balls make up the next level's stock.
    Collect(1);
    app.StepSeconds(0.3f);
    EXPECT_EQ(manager->LevelPlayed(), 2);
    EXPECT_EQ(manager->BallCount(), 2);
    EXPECT_EQ(manager->ShakeCount(), 0);
    EXPECT_EQ(manager->BallBonus(), 0);
    EXPECT_EQ(manager->AccumulatedBalls(), 2);
}

TEST_F(GameFlowTest, LevelWithNothingCollectedEndsTheGame) {
    int finished = 0;
    // The listener checks the count at the moment of the signal, so resetting the counts before
    // raising it would fail here.
    manager->LevelFinished.AddListener([&] {
        ++finished;
        EXPECT_EQ(manager->BallsDropped(), 1);  // the finished level's counts are still there
    });
    manager->startingBallCount = 1;
    manager->startingShakeCount = 0;
    manager->StartNewGame();
    Ref<DropperContainerSet> set = manager->CurrentDropperContainerSet();
    Drop(1);
    // Far beyond the ten-second wait, which shows that the signal is raised once and that no later
    // level starts.
    app.StepSeconds(25.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(manager->LevelPlayed(), 1);
    EXPECT_TRUE(manager->IsCompleted());
    EXPECT_EQ(manager->CurrentDropperContainerSet(), set);
}

TEST_F(GameFlowTest, SingleSelectionContinuesInSequenceAndWraps) {
    // Starts at index 1 of three levels, so the sequence runs 1, 2, 0, 1. LevelPlayed counts the
    // levels started, four by then, and is not an index.
    manager->StartNewGame(1);
    std::vector<int> order{manager->CurrentLevel()};
    for (int i = 0; i < 3; ++i) {
        PlayPerfectLevel();
        order.push_back(manager->CurrentLevel());
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(manager->LevelPlayed(), 4);
}

TEST_F(GameFlowTest, NextLevelReplacesThePreviousCopyAndOnlyItsSignalsCount) {
    manager->startingBallCount = 2;
    manager->StartNewGame();
    // Held as a Ref because it reads as empty once the set is destroyed; a plain pointer would
    // dangle after the level change.
    Ref<DropperContainerSet> first = manager->CurrentDropperContainerSet();
    PlayPerfectLevel();
    app.Frame();
    EXPECT_FALSE(first);
    ASSERT_TRUE(manager->CurrentDropperContainerSet());
    EXPECT_EQ(Set().GetNameID(), "LAB_1");
    Drop(1);
    EXPECT_EQ(manager->BallsDropped(), 1);
    // Two balls collected, ten as bonus and one dropped from the new set leave 11.
    EXPECT_EQ(manager->BallCount(), 2 + 10 - 1);
}

struct NoLevelCase {
    const char* name;
    bool emptyList;
    int level;
    friend void PrintTo(const NoLevelCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture's list has three templates, so valid indices are 0 to 2; 3 and -2 lie outside it. In
// the remaining case the list itself is emptied.
class NoLevelTest : public GameFlowTest, public ::testing::WithParamInterface<NoLevelCase> {};

TEST_P(NoLevelTest, StartsNothingAndStaysWhereItIs) {
    if (GetParam().emptyList) manager->dcsTempalteList.clear();
    // Random order is switched on to show that a level outside the list is not replaced by a
    // random one.
    manager->isRandomized = true;
    manager->StartNewGame(GetParam().level);
    app.StepSeconds(5.0f);
    EXPECT_FALSE(manager->CurrentDropperContainerSet());
    EXPECT_EQ(manager->LevelPlayed(), 0);
    EXPECT_EQ(manager->BallCount(), 0);
    EXPECT_FALSE(manager->IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(GameFlow, NoLevelTest,
                         ::testing::Values(NoLevelCase{"EmptyTemplateList", true, -1},
                                           NoLevelCase{"LevelPastTheList", false, 3},
                                           NoLevelCase{"NegativeLevel", false, -2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFlowTest, ShakeIsSpentOnlyWhenTheContainerStartsOne) {
    manager->StartNewGame();
    app.Frame();
    manager->Shake();
    // Comes while the first shake is still running, so it starts nothing and costs nothing: the
    // stock goes from 20 to 19, not 18.
    manager->Shake();
    EXPECT_EQ(manager->ShakeCount(), 19);
    EXPECT_TRUE(Set().shakeController->IsShaking());
    // Long enough for the running shake to end, after which a new one is accepted and paid for.
    app.StepSeconds(1.1f);
    ASSERT_FALSE(Set().shakeController->IsShaking());
    manager->Shake();
    EXPECT_EQ(manager->ShakeCount(), 18);
}

TEST_F(GameFlowTest, NoShakeWithoutStock) {
    manager->startingShakeCount = 0;
    manager->StartNewGame();
    app.Frame();
    manager->Shake();
    EXPECT_EQ(manager->ShakeCount(), 0);
    EXPECT_FALSE(Set().shakeController->IsShaking());
}

TEST_F(GameFlowTest, BonusValuesBelowOneAreIgnoredAndMinusOneMeansTheRequestedAmount) {
    manager->StartNewGame();
    // -1 is a special value that stands for the requested bonus of ten: 100 becomes 110 balls and
    // 20 becomes 30 shakes. Other values below one, such as 0 and -5, change nothing.
    manager->AddBalls(-1);
    manager->AddShakes(-1);
    EXPECT_EQ(manager->BallCount(), 110);
    EXPECT_EQ(manager->ShakeCount(), 30);
    for (int value : {0, -5}) {
        manager->AddBalls(value);
        manager->AddShakes(value);
    }
    EXPECT_EQ(manager->BallCount(), 110);
    EXPECT_EQ(manager->ShakeCount(), 30);
    manager->AddBalls(7);
    EXPECT_EQ(manager->BallCount(), 117);
}

TEST_F(GameFlowTest, DropGoesThroughTheRealDropperOnlyWithStock) {
    manager->startingBallCount = 1;
    manager->StartNewGame();
    app.Frame();
    manager->RudeRuru();
    EXPECT_EQ(manager->BallsDropped(), 1);
    EXPECT_EQ(manager->BallCount(), 0);
    // The dropped item hangs under the dropper, which proves that a real object was made and not
    // just a count changed.
    EXPECT_EQ(manager->CurrentDropper()->transform().childCount(), 1);
    app.Frame();
    // Refused for lack of stock; the lab dropper has no pause between drops that could be the
    // reason.
    manager->RudeRuru();
    EXPECT_EQ(manager->BallsDropped(), 1);
    EXPECT_EQ(manager->BallCount(), 0);
}

TEST_F(GameFlowTest, LevelStartPlacesTheFollowCameraAroundThePivot) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->AddComponent<Camera>();
    auto* rig = cameraObject->AddComponent<FollowCameraRig>();
    // The manager reaches the rig through this component, so it is connected before StartNewGame,
    // which places the camera.
    auto* cameras = GameObject::Create("Cameras")->AddComponent<VirtualCameraManager>();
    cameras->virtualCamera = rig;
    manager->vcManager = cameras;
    app.Frame();

    manager->StartNewGame();
    app.Frame();
    GameObject* pivot = manager->VCHolder().Get();
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->name, "VC Holder");
    // The lab level stands at (10, 0, 0) and its look target at (0, 1, 0) within it. In the same
    // way the camera point (0, 5, -8) becomes (10, 5, -8).
    const Vector3 target{10, 1, 0};
    EXPECT_LT(Vector3::Distance(pivot->transform().position(), target), 1e-4f);
    // Being a child of the pivot is what makes the camera orbit when the pivot turns.
    EXPECT_EQ(cameraObject->transform().parent(), &pivot->transform());
    EXPECT_LT(Vector3::Distance(cameraObject->transform().position(), {10, 5, -8}), 1e-4f);
    EXPECT_FLOAT_EQ(cameraObject->GetComponent<Camera>()->fieldOfView, 35.0f);

    // Turning the pivot orbits the camera about the target at the same distance.
    manager->RotateCamAroundTarget(90.0f);
    app.Frame();
    const Vector3 orbited = cameraObject->transform().position();
    // The offset from the target is (0, 4, -8), so the distance to keep is the root of 80, about
    // 8.94. The check after it makes sure that the camera moved at all.
    EXPECT_NEAR(Vector3::Distance(orbited, target), Vector3::Distance(Vector3{10, 5, -8}, target), 1e-3f);
    EXPECT_GT(Vector3::Distance(orbited, {10, 5, -8}), 1.0f);
}

TEST_F(GameFlowTest, TiltThereAndBackRestoresThePivot) {
    // The pivot is there before any game has been started.
    GameObject* pivot = manager->VCHolder().Get();
    ASSERT_NE(pivot, nullptr);
    // Turned first, so that the tilt is tried on a pivot that already has a heading, which it must
    // leave alone.
    manager->RotateCamAroundTarget(30.0f);
    const Vector3 before = pivot->transform().localEulerAngles();
    manager->TiltCamAroundTarget(10.0f);
    EXPECT_NEAR(pivot->transform().localEulerAngles().x, before.x + 10.0f, 1e-3f);
    manager->TiltCamAroundTarget(-10.0f);
    const Vector3 after = pivot->transform().localEulerAngles();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
}

TEST_F(GameFlowTest, TiltsStopBetweenTheElevationLimitsAndLeaveThePictureUpright) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->AddComponent<Camera>();
    auto* rig = cameraObject->AddComponent<FollowCameraRig>();
    auto* cameras = GameObject::Create("Cameras")->AddComponent<VirtualCameraManager>();
    cameras->virtualCamera = rig;
    manager->vcManager = cameras;
    app.Frame();
    manager->StartNewGame();
    app.Frame();
    const Vector3 target{10, 1, 0};
    // Angle of the camera above the target in degrees; 57.29578 converts from radians. At the
    // camera point it is asin(4 / 8.94), about 26.6.
    auto elevation = [&] {
        const Vector3 d = cameraObject->transform().position() - target;
        return std::asin(d.y / d.Magnitude()) * 57.29578f;
    };
    for (float step : {-7.0f, 7.0f, 40.0f, -3.0f}) {
        // Each turn of the pivot carries the camera on from where the last level left it.
        manager->RotateCamAroundTarget(35.0f);
        // Sixty steps of even the smallest size, 3 degrees, add up to 180 and would carry the
        // camera over the top or underneath if nothing stopped it.
        for (int i = 0; i < 60; ++i) manager->TiltCamAroundTarget(step);
        app.Frame();
        const float e = elevation();
        EXPECT_GE(e, manager->camMinElevation - 0.01f) << step;
        EXPECT_LE(e, manager->camMaxElevation + 0.01f) << step;
        // The camera's own up direction must keep pointing upwards; it would turn negative if a
        // tilt had gone past the vertical.
        EXPECT_GT((cameraObject->transform().rotation() * Vector3::Up()).y, 0.0f) << "upright after " << step;
        // The limit itself has to be reached, even with steps of 40 degrees, so a step that is too
        // large is shortened and not refused.
        EXPECT_NEAR(e, step > 0 ? manager->camMaxElevation : manager->camMinElevation, 0.05f) << step;
    }
}

}  // namespace
}  // namespace vekt
