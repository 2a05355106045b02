/*
 * Runs small scenes frame by frame and checks how rigid bodies follow gravity, scale, mass, time
 * scale and changes made from code. The tests build a scene from text, step the application, then
 * compare transforms and velocities with values worked out by hand. Changes to the scene graph
 * reach the physics world only as frames run, so a test steps after a change before it reads the
 * outcome.
 */
#include "PhysicsFixture.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Prefab.h"
#include "platform/time/Time.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

using PhysicsBodyTest = PhysicsFixture;

TEST_F(PhysicsBodyTest, BallFallsAndRestsOnBoxFloor) {
    Build(Scene({Floor(), Ball("Ball", {0, 4, 0})}));
    // At 60 frames per second this is 0.5 s: the ball has dropped about 1.2 to y = 2.8 and moves
    // at about -4.9, still clear of the floor.
    app.StepFrames(30);
    EXPECT_LT(PositionOf("Ball").y, 4.0f);
    EXPECT_LT(BodyOf("Ball").Velocity().y, -1.0f);
    app.StepSeconds(3.0f);
    EXPECT_NEAR(PositionOf("Ball").y, 0.5f, 0.02f);
    EXPECT_NEAR(BodyOf("Ball").Velocity().Magnitude(), 0.0f, 0.05f);
}

TEST_F(PhysicsBodyTest, RadiusFollowsScaleSetAfterInstantiate) {
    Build(Scene({Floor()}));
    std::string error;
    const Prefab prefab = PrefabFromText(R"({"root":{"name":"Item","components":[
        {"type":"SphereCollider","radius":0.5},{"type":"Rigidbody"}]}})",
                                         "item", &error);
    ASSERT_TRUE(prefab) << error;
    struct Case {
        float scale;
        float restHeight;
    };
    // The resting height is the radius times the scale, 0.5 * 2 = 1.0 or 0.5 * 0.3 = 0.15, as the
    // floor's top lies at y = 0.
    for (const Case c : {Case{1.0f, 0.5f}, Case{2.0f, 1.0f}, Case{0.3f, 0.15f}}) {
        GameObject* item = Instantiate(prefab, {0, 3, 0}, Quaternion::Identity());
        item->transform().SetLocalScale({c.scale, c.scale, c.scale});
        app.StepSeconds(3.0f);
        EXPECT_NEAR(item->transform().position().y, c.restHeight, 0.02f) << "scale " << c.scale;
        // Growing a resting item lifts it out of the floor.
        item->transform().SetLocalScale({2 * c.scale, 2 * c.scale, 2 * c.scale});
        app.StepSeconds(2.0f);
        EXPECT_NEAR(item->transform().position().y, 2 * c.restHeight, 0.03f) << "scale " << c.scale;
        Destroy(item);
        // Lets the removal take effect before the next item is dropped on the same spot.
        app.Frame();
    }
}

TEST_F(PhysicsBodyTest, MovingTheTransformFromCodeMovesTheBody) {
    Build(Scene({Floor(), Ball("Ball", {0, 0.5f, 0})}));
    app.StepSeconds(1.0f);
    Find("Ball")->transform().SetPosition({3, 2, -1});
    app.StepFrames(1);
    const Vector3 p = PositionOf("Ball");
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    EXPECT_NEAR(p.z, -1.0f, 1e-3f);
    // One frame of falling costs only a few millimetres, so a body that had stayed at its old
    // height of 0.5 would fail here.
    EXPECT_GT(p.y, 1.9f);
    app.StepSeconds(2.0f);
    EXPECT_NEAR(PositionOf("Ball").y, 0.5f, 0.02f);
    EXPECT_NEAR(PositionOf("Ball").x, 3.0f, 1e-3f);
}

TEST_F(PhysicsBodyTest, SetMassChangesTheOutcomeOfAnImpact) {
    // Without gravity, the momentum of the moving ball is shared with the resting one by their masses.
    Build(Scene({Ball("A", {-3, 0, 0}, "", R"(,"useGravity":false)"),
                 Ball("B", {0, 0, 0}, "", R"(,"useGravity":false)")}));
    // With masses 1 and 3 the momentum is 1 * 4 = a + 3b. Even if the balls did not bounce at all,
    // both would leave at 4 / 4 = 1; bounciness only raises b and lowers a, so the bounds below
    // hold for any material.
    BodyOf("B").SetMass(3.0f);
    BodyOf("A").SetVelocity({4, 0, 0});
    app.StepSeconds(1.5f);
    const float a = BodyOf("A").Velocity().x;
    const float b = BodyOf("B").Velocity().x;
    EXPECT_NEAR(a + 3.0f * b, 4.0f, 0.05f);
    EXPECT_GT(b, 0.8f);
    EXPECT_LT(a, 1.5f) << "the heavier ball takes most of the momentum";
    EXPECT_FLOAT_EQ(BodyOf("B").Mass(), 3.0f);
}

TEST_F(PhysicsBodyTest, TimeScaleZeroStopsStepsAndALongFrameIsCapped) {
    Build(Scene({Floor(), Ball("Ball", {0, 4, 0})}));
    app.StepFrames(10);
    const long long steps = World().StepCount();
    const Vector3 before = PositionOf("Ball");
    Time::SetTimeScale(0.0f);
    app.StepFrames(60);
    EXPECT_EQ(World().StepCount(), steps);
    // Exact equality is right here: with no step taken, nothing may touch the position.
    EXPECT_EQ(PositionOf("Ball"), before);
    Time::SetTimeScale(1.0f);
    // Three frames are 0.05 s, enough for at least two steps of 0.02 s.
    app.StepFrames(3);
    EXPECT_GT(World().StepCount(), steps);
    EXPECT_LT(PositionOf("Ball").y, before.y);

    // Four times the frame: 0.067 s of game clock per frame makes 3 or 4 steps of 0.02 s, never more than the cap.
    const long long beforeLong = World().StepCount();
    // Calling Simulate directly keeps the count to this one call, with no steps from a surrounding
    // frame.
    World().Simulate(Time::kMaximumDeltaTime);
    EXPECT_EQ(World().StepCount() - beforeLong, PhysicsWorld::kMaxStepsPerFrame);
}

TEST_F(PhysicsBodyTest, RemovedAndInactiveObjectsLeaveTheSimulation) {
    Build(Scene({Floor(), Ball("Ball", {0, 4, 0}), Ball("Other", {3, 4, 0})}));
    app.StepFrames(2);
    // Static bodies count too: the floor and the two balls make 3.
    EXPECT_EQ(World().BodyCount(), 3);

    GameObject* ball = Find("Ball");
    ball->SetActive(false);
    const Vector3 held = ball->transform().position();
    app.StepFrames(20);
    EXPECT_EQ(World().BodyCount(), 2);
    EXPECT_EQ(ball->transform().position(), held);
    ball->SetActive(true);
    app.StepFrames(20);
    EXPECT_EQ(World().BodyCount(), 3);
    EXPECT_LT(ball->transform().position().y, held.y);

    Destroy(ball);
    app.StepFrames(2);
    EXPECT_EQ(World().BodyCount(), 2);
    // Removes only the Rigidbody; the collider stays on the object and goes on as a static body,
    // so the count remains 2.
    Destroy(Find("Other")->GetComponent<Rigidbody>());
    app.StepFrames(2);
    // Other is still in the air at this point, so standing still for 20 more frames shows that
    // gravity no longer moves it. The two frames before let the removal take effect first.
    const Vector3 stays = PositionOf("Other");
    app.StepFrames(20);
    EXPECT_EQ(World().BodyCount(), 2) << "its collider stays, as a static body";
    EXPECT_EQ(PositionOf("Other"), stays);
}

TEST_F(PhysicsBodyTest, InterpolatedPoseLiesBetweenTheLastTwoSteps) {
    Build(Scene({Ball("Ball", {0, 10, 0}), R"({"name":"Wall","components":[{"type":"BoxCollider"}]})"}));
    // 31 frames are about 0.517 s, or 25.8 steps of 0.02 s, so the clock stands between two steps.
    app.StepFrames(31);
    Vector3 p;
    Quaternion q;
    // A collider without a Rigidbody has no pose to interpolate.
    EXPECT_FALSE(World().InterpolatedPose(*Find("Wall"), p, q));
    ASSERT_TRUE(World().InterpolatedPose(*Find("Ball"), p, q));
    const float alpha = World().InterpolationAlpha();
    EXPECT_GE(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    const float y = PositionOf("Ball").y;
    // The ball falls, so the earlier step lies higher. An alpha of 1 is the latest step and 0 the
    // one before: at 5 m/s a step covers 0.1, and alpha 0.8 puts the pose 0.02 above the latest
    // position.
    const float perStep = -BodyOf("Ball").Velocity().y * Time::kFixedDeltaTime;
    EXPECT_NEAR(p.y, y + (1.0f - alpha) * perStep, 0.01f);
}

}  // namespace
}  // namespace vekt
