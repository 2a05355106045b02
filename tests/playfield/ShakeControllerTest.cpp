/*
 * Checks the shake controller's timing, poses and refusals on an empty body under a raised stand.
 * Starting a shake sets its first target at once; the frames that follow move the body through the
 * remaining targets, and further shakes are refused until it is over. At the end the pose must
 * equal the rest pose exactly, so a run of shakes cannot make the body drift. The last test does
 * without the fixture, because it needs a shake begun before any frame has run.
 */
#include "PlayfieldFixture.h"
#include "platform/scene/Transform.h"
#include "playfield/ShakeController.h"

namespace vekt {
namespace {

using Type = ShakeController::ShakeType;

class ShakeControllerTest : public PlayfieldTest {
protected:
    void SetUp() override {
        Build(R"({"objects":[{"name":"Stand","position":[0,2,0],"children":[
            {"name":"Body","components":[{"type":"ShakeController"}]}]}]})");
        shaker = Get<ShakeController>("Stand/Body");
        body = &shaker->transform();
        app.Frame();  // the linear mode needs a start time after the scene's first frame
    }
    ShakeController* shaker = nullptr;
    Transform* body = nullptr;
};

// The duration is in game seconds and covers the whole motion, from the accepted call to the
// return to rest.
struct Window {
    const char* name;
    Type type;
    float duration;
};

class ShakeWindowTest : public ShakeControllerTest, public ::testing::WithParamInterface<Window> {};

TEST_P(ShakeWindowTest, RefusesUntilTheMotionEndsThenRestsExactly) {
    const Window w = GetParam();
    const double start = Time::GameTimeExact();
    ASSERT_TRUE(shaker->Shake(w.type));
    // Neither a named type nor a random pick may cut into a running shake.
    EXPECT_FALSE(shaker->Shake(w.type));
    EXPECT_FALSE(shaker->Shake(Type::Random));
    bool moved = false;
    // Stops 0.05 s early, since the exact frame in which the motion ends is not fixed: for 0.5 s
    // the shake must still run in every frame begun before 0.45 s. The six frames allowed
    // afterwards cover the rest.
    while (Time::GameTimeExact() - start < w.duration - 0.05) {
        app.Frame();
        moved = moved || body->localPosition() != Vector3{} || body->localRotation() != Quaternion{};
        ASSERT_TRUE(shaker->IsShaking()) << Time::GameTimeExact() - start;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(app.StepUntil([&] { return !shaker->IsShaking(); }, 6));
    EXPECT_GE(Time::GameTimeExact() - start, w.duration - 1e-4);
    // Compared without tolerance, because the end of a shake sets the rest pose rather than
    // approaching it.
    EXPECT_EQ(body->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(body->localRotation(), Quaternion::Euler(0, 0, 0));
    app.Frame();  // the rest pose holds
    EXPECT_EQ(body->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(shaker->Shake(w.type));
}

INSTANTIATE_TEST_SUITE_P(Motions, ShakeWindowTest,
                         ::testing::Values(Window{"TiltForwardBackward", Type::TiltForwardBackward, 0.5f},
                                           Window{"TiltSideway", Type::TiltSideway, 0.5f},
                                           Window{"TiltFourSides", Type::TiltFourSides, 1.0f},
                                           Window{"MoveForwardBackward", Type::MoveForwardBackward, 0.4f},
                                           Window{"MoveSideway", Type::MoveSideway, 0.4f},
                                           Window{"MoveDownward", Type::MoveDownward, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShakeControllerTest, TiltsFollowTheirScriptOnTheirAxis) {
    ASSERT_TRUE(shaker->TiltForwardBackward());
    // The target is already set before any frame has run.
    EXPECT_EQ(shaker->TargetRotation(), (Vector3{-8, 0, 0}));
    EXPECT_FLOAT_EQ(shaker->MotionFactor(), 3.5f);
    Run(0.125f);
    // Linear over 0.125 s: at its end the body is at -8 degrees about X.
    EXPECT_NEAR(Quaternion::Angle(body->localRotation(), Quaternion::Euler(-8, 0, 0)), 0, 0.6);
    // 0.175 s in total lies past the first segment of 0.125 s, so the target has swung to the
    // other side.
    Run(0.05f);
    EXPECT_EQ(shaker->TargetRotation(), (Vector3{8, 0, 0}));
    // Brings the total to 0.525 s, just past the 0.5 s that this tilt lasts.
    Run(0.35f);
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(shaker->TargetRotation(), (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(shaker->MotionFactor(), 3.5f) << "the last motion's factor stays";
}

TEST_F(ShakeControllerTest, EasedMoveFallsShortOfItsOffsetAndStillSnapsBack) {
    ASSERT_TRUE(shaker->MoveSideway());
    Run(0.1f);
    const float x = body->localPosition().x;
    // The bounds only bracket the eased motion: it must have clearly moved but not yet reached 2.
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(x, 2.0f);
    EXPECT_FLOAT_EQ(body->localPosition().y, 0);
    Run(0.35f);
    EXPECT_FALSE(shaker->IsShaking());
    EXPECT_EQ(body->localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(ShakeControllerTest, StoppedClockFreezesAShakeInPlace) {
    ASSERT_TRUE(shaker->TiltSideway());
    Run(0.1f);
    const Quaternion pose = body->localRotation();
    Time::SetTimeScale(0);
    // Three seconds of frames are far more than the half second a tilt lasts, but no game time
    // passes in them.
    Run(3.0f);
    EXPECT_EQ(body->localRotation(), pose);
    EXPECT_TRUE(shaker->IsShaking());
    EXPECT_FALSE(shaker->Shake());
    Time::SetTimeScale(1);
    EXPECT_TRUE(app.StepUntil([&] { return !shaker->IsShaking(); }, 30));
    EXPECT_EQ(body->localRotation(), Quaternion::Euler(0, 0, 0));
}

TEST_F(ShakeControllerTest, RestPoseIsHeldAgainstOtherMoves) {
    body->SetLocalPosition({1, 0, 0});
    app.Frame();
    // One frame is enough to see the body being pulled back, though not necessarily all the way.
    EXPECT_LT(body->localPosition().x, 1.0f);
}

TEST_F(ShakeControllerTest, RandomPicksEverySixMotionsAndUnknownTypesAreRefused) {
    EXPECT_FALSE(shaker->Shake(static_cast<Type>(7)));
    EXPECT_FALSE(shaker->IsShaking());
    int tilts = 0, moves = 0;
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(shaker->Shake());
        // Read straight after the start, when a tilt already has its first target angle while a
        // move leaves the rotation at zero.
        const bool tilt = shaker->TargetRotation() != Vector3{};
        (tilt ? tilts : moves)++;
        ASSERT_TRUE(app.StepUntil([&] { return !shaker->IsShaking(); }, 120));
    }
    EXPECT_GT(tilts, 0);
    EXPECT_GT(moves, 0);
}

TEST_F(ShakeControllerTest, RemovedControllerRefuses) {
    Destroy(&shaker->gameObject());
    // No frame has run since Destroy, so the pointer can still be used for this call.
    EXPECT_FALSE(shaker->Shake(Type::MoveDownward));
}

TEST(ShakeControllerFirstFrameTest, SegmentBegunAtSceneStartEases) {
    ApplicationOptions options;
    Application app(options);
    GameObject* o = GameObject::Create("Body");
    auto* shaker = o->AddComponent<ShakeController>();
    ASSERT_EQ(Time::TimeSinceLevelLoad(), 0.0f);
    ASSERT_TRUE(shaker->TiltForwardBackward());
    app.Frame();
    // Eased at 3.5 per second rather than a linear eighth of a second.
    const float dt = Time::DeltaTime();
    // With a frame of 1/60 s the eased step covers 3.5 / 60, or about 0.058 of the 8 degrees,
    // which is 0.47 degrees. A linear step would cover 0.133 of them, about 1.07 degrees, so the
    // two modes cannot be mistaken for each other.
    const Quaternion eased = Quaternion::Lerp(Quaternion::Identity(), Quaternion::Euler(-8, 0, 0), 3.5f * dt);
    EXPECT_NEAR(Quaternion::Angle(o->transform().localRotation(), eased), 0, 1e-3);
}

}  // namespace
}  // namespace vekt
