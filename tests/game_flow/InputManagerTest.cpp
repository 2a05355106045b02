#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "game_flow/InputManager.h"
#include "platform/input/VirtualButtons.h"

namespace vekt {
namespace {

class InputManagerTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        input = GameObject::Create("Input")->AddComponent<InputManager>();
        input->rudeRuruManager = manager;
        manager->StartNewGame();
        app.Frame();
    }
    void TearDown() override {
        VirtualButtons::ReleaseAll();
        GameFlowTest::TearDown();
    }
    InputManager* input = nullptr;
};

// The lab dropper is never busy, so every request the input sends becomes a drop.
TEST_F(InputManagerTest, HoldingTheDropButtonSendsOneRequestPerHoldOff) {
    VirtualButtons::SetHeld("RudeRuru", true);
    app.Frame();
    EXPECT_EQ(manager->BallsDropped(), 1);
    app.StepFrames(119);  // two seconds in all
    EXPECT_EQ(manager->BallsDropped(), 4);
    VirtualButtons::SetHeld("RudeRuru", false);
    app.StepSeconds(1.0f);
    EXPECT_EQ(manager->BallsDropped(), 4);
    // After a pause of at least the hold-off the next press acts at once.
    VirtualButtons::SetHeld("RudeRuru", true);
    app.Frame();
    EXPECT_EQ(manager->BallsDropped(), 5);
}

TEST_F(InputManagerTest, HoldOffStandsStillWhileTheGameClockIsStopped) {
    Time::SetTimeScale(0.0f);
    VirtualButtons::SetHeld("RudeRuru", true);
    app.StepFrames(90);
    EXPECT_EQ(manager->BallsDropped(), 1);
    Time::SetTimeScale(1.0f);
    app.StepFrames(40);
    EXPECT_EQ(manager->BallsDropped(), 2);
}

TEST_F(InputManagerTest, ShakeButtonShakesOncePerHoldOff) {
    VirtualButtons::SetHeld("ShakeBox", true);
    app.Frame();
    EXPECT_EQ(manager->ShakeCount(), 19);
    // The first shake may still run at the next request, which then costs nothing.
    app.StepSeconds(2.0f);
    EXPECT_GE(manager->ShakeCount(), 15);
    EXPECT_LE(manager->ShakeCount(), 17);
}

TEST_F(InputManagerTest, WithoutAManagerTheButtonsStillStartTheirHoldOffs) {
    input->rudeRuruManager = nullptr;
    VirtualButtons::SetHeld("RudeRuru", true);
    VirtualButtons::SetHeld("ShakeBox", true);
    app.Frame();
    input->rudeRuruManager = manager;
    app.StepFrames(20);  // inside the hold-offs begun while no manager was there
    EXPECT_EQ(manager->BallsDropped(), 0);
    EXPECT_EQ(manager->ShakeCount(), 20);
    app.StepFrames(20);
    EXPECT_EQ(manager->BallsDropped(), 1);
    EXPECT_EQ(manager->ShakeCount(), 19);
}

}  // namespace
}  // namespace vekt
