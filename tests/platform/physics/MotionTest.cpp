/*
 * Moves colliders and bodies through an application stepped at 1/60 s and checks where they end
 * up. Each test builds its scene from JSON text, then either gives a body a velocity or shifts a
 * transform a little before each frame, so the physics meets the motion in frame-sized slices.
 * Tests that loop over cases clear the current scene before each build, because objects are found
 * by name and the names repeat.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ContactLog.h"
#include "PhysicsFixture.h"

namespace vekt {
namespace {

using PhysicsMotionTest = PhysicsFixture;

// A wall at x = -1 moved through its transform at 2 m/s, the way doors and the shaken container move.
TEST_F(PhysicsMotionTest, AWallMovedByItsTransformPushesABallWithItsSpeed) {
    const std::string wall = R"({"type":"BoxCollider","size":[0.2,2,4]})";
    struct Case {
        const char* name;
        std::string scene;
        const char* moved;
    };
    const Case cases[] = {
        {"own transform", R"({"name":"Pusher","position":[-1,1,0],"components":[)" + wall + "]}", "Pusher"},
        {"moved parent", R"({"name":"Frame","children":[{"name":"Pusher","position":[-1,1,0],"components":[)" + wall +
                             "]}]}",
         "Frame"},
    };
    for (const Case& c : cases) {
        SceneManager::Current().Clear();
        Build(Scene({Floor(), Ball("Ball", {0, 0.5f, 0}), c.scene}));
        // Lets the ball settle while the wall's face at x = -0.9 is still 0.4 away from it.
        app.StepFrames(10);
        Transform& moved = Find(c.moved)->transform();
        // 90 steps of 2/60 add up to 3 units, which takes the wall from x = -1 to x = 2.
        for (int frame = 0; frame < 90; ++frame) {
            moved.SetPosition(moved.position() + Vector3{2.0f / 60.0f, 0, 0});
            app.Frame();
        }
        // The parent starts at x = 0 with the wall at -1 below it, so it ends at 3 and the wall at
        // 3 - 1 = 2.
        const float wallX = Find(c.moved)->transform().position().x + (std::string(c.moved) == "Frame" ? -1.0f : 0.0f);
        EXPECT_NEAR(wallX, 2.0f, 1e-3f) << c.name;
        // In contact the centres are 0.6 apart, half the wall's 0.2 plus the ball's radius 0.5;
        // 0.55 leaves room for a slight overlap.
        EXPECT_GT(PositionOf("Ball").x, wallX + 0.55f) << c.name;
        EXPECT_NEAR(PositionOf("Ball").x, wallX + 0.6f, 0.1f) << c.name << ": stays at the wall, not flung away";
        EXPECT_NEAR(BodyOf("Ball").Velocity().x, 2.0f, 0.3f) << c.name;
    }
}

TEST_F(PhysicsMotionTest, AKinematicRigidbodyFollowsItsTransformAndIsReported) {
    Build(Scene({Ball("Ball", {0, 0.5f, 0}), Floor(),
                 R"({"name":"Sweeper","position":[-2,0.5,0],"components":[{"type":"Rigidbody","isKinematic":true},
                     {"type":"BoxCollider","size":[0.5,1,2]}]})",
                 R"({"name":"Zone","position":[3,0.5,0],"components":[{"type":"BoxCollider","isTrigger":true},
                     {"type":"ContactLog"}]})"}));
    Transform& sweeper = Find("Sweeper")->transform();
    // 120 steps of 3/60 carry the sweeper 6 units, from x = -2 to x = 4, through the zone at x =
    // 3.
    for (int frame = 0; frame < 120; ++frame) {
        sweeper.SetPosition(sweeper.position() + Vector3{3.0f / 60.0f, 0, 0});
        app.Frame();
    }
    EXPECT_NEAR(sweeper.position().x, 4.0f, 1e-3f) << "the world never moves a kinematic body itself";
    EXPECT_GT(PositionOf("Ball").x, 4.0f);
    const auto& entries = Find("Zone")->GetComponent<ContactLog>()->triggers;
    // The order matters too: the sweeper pushes the ball ahead of itself, so the ball enters the
    // zone first.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], "Ball");
    EXPECT_EQ(entries[1], "Sweeper");
}

TEST_F(PhysicsMotionTest, ASmallFastBodyDoesNotPassThroughAThinWall) {
    struct Case {
        const char* shape;
        float speed;
    };
    // At 40 units per second a shot covers 0.67 in a frame, at 150 it covers 2.5, so testing for
    // overlap at frame ends alone could miss a wall 0.02 thick.
    const Case cases[] = {{R"({"type":"SphereCollider","radius":0.05})", 40.0f},
                          {R"({"type":"SphereCollider","radius":0.05})", 150.0f},
                          {R"({"type":"BoxCollider","size":[0.1,0.1,0.1]})", 80.0f}};
    for (const Case& c : cases) {
        SceneManager::Current().Clear();
        Build(Scene({R"({"name":"Wall","position":[0,0,0],"components":[{"type":"BoxCollider","size":[0.02,4,4]}]})",
                     R"({"name":"Shot","position":[-3,0,0],"components":[{"type":"Rigidbody","useGravity":false},)" +
                         std::string(c.shape) + "]}"}));
        BodyOf("Shot").SetVelocity({c.speed, 0, 0});
        app.StepFrames(60);
        EXPECT_LT(PositionOf("Shot").x, 0.0f) << c.shape << " at " << c.speed;
    }
}

TEST_F(PhysicsMotionTest, ADoorSweptFastAcrossASmallBallDoesNotPassThroughIt) {
    // A thin door sweeps 2 units in 0.1 s, as the sideways jolt of a shake does, over a ball resting on the floor.
    Build(Scene({Floor(), R"({"name":"Ball","position":[0,0.1,0],"scale":[0.2,0.2,0.2],"components":[
                     {"type":"SphereCollider"},{"type":"Rigidbody"}]})",
                 R"({"name":"Door","position":[-1,0.5,0],"components":[{"type":"BoxCollider","size":[0.05,1,2]}]})"}));
    app.StepFrames(30);
    Transform& door = Find("Door")->transform();
    // Each step is 0.33 long, more than the ball's width of 0.2 and the door's 0.05 together, so
    // the door can skip from one side of the ball to the other.
    for (int frame = 0; frame < 6; ++frame) {
        door.SetPosition(door.position() + Vector3{2.0f / 6.0f, 0, 0});
        app.Frame();
    }
    app.StepFrames(10);
    EXPECT_GT(PositionOf("Ball").x, door.position().x);
}

TEST_F(PhysicsMotionTest, BodiesAtRestWakeWhenWhatTheyRestOnTiltsOrGoes) {
    Build(Scene({R"({"name":"Container","children":[{"name":"Bottom","position":[0,-0.5,0],"components":[
                     {"type":"BoxCollider","size":[20,1,20]}]}]})",
                 Ball("Rolling", {0, 0.5f, 0}),
                 R"({"name":"Plank","position":[30,4.5,0],"components":[{"type":"BoxCollider","size":[4,1,4]}]})",
                 Floor("", "Below", 30.0f), Ball("Dropping", {30, 5.5f, 0})}));
    app.StepSeconds(4.0f);
    // The plank's top is at y = 4.5 + 0.5 = 5, so a ball of radius 0.5 rests on it at 5.5.
    ASSERT_NEAR(PositionOf("Dropping").y, 5.5f, 0.02f);
    const Vector3 resting = PositionOf("Rolling");

    Transform& container = Find("Container")->transform();
    // Half a degree a frame reaches 15 degrees. Only the parent is turned, and a positive turn
    // about z lowers the -x side.
    for (int frame = 1; frame <= 30; ++frame) {
        container.SetLocalEulerAngles({0, 0, 0.5f * frame});
        app.Frame();
    }
    Destroy(Find("Plank"));
    app.StepSeconds(2.0f);
    EXPECT_LT(PositionOf("Rolling").x, resting.x - 0.5f) << "rolls down the tilted bottom";
    EXPECT_NEAR(PositionOf("Dropping").y, 0.5f, 0.02f) << "falls once the plank is gone";
}

TEST_F(PhysicsMotionTest, ABallRollingUpASlopeTurnsAndRollsBackDownWithoutFallingAsleep) {
    // The steepest of the levels' floors; the smallest and the largest ball the size bar drops.
    const float tilt = 16.0f * std::numbers::pi_v<float> / 180.0f;
    const Vector3 along{std::cos(tilt), std::sin(tilt), 0}, normal{-std::sin(tilt), std::cos(tilt), 0};
    for (const float radius : {0.2f, 0.45f}) {
        SceneManager::Current().Clear();
        // Three units downhill from the slab's centre, lifted by half its thickness plus the
        // radius so that the ball just touches the surface.
        const Vector3 start = along * -3.0f + normal * (0.5f + radius);
        const std::string scale = Numbers({2 * radius, 2 * radius, 2 * radius});
        Build(Scene({R"({"name":"Slope","rotation":[0,0,16],"components":[{"type":"BoxCollider","size":[20,1,4],
                         "material":"physics/wood.json"}]})",
                     R"({"name":"Ball","position":)" + Numbers(start) + R"(,"scale":)" + scale +
                         R"(,"components":[{"type":"SphereCollider","material":"physics/rubber.json"},
                         {"type":"Rigidbody"}]})"}));
        BodyOf("Ball").SetVelocity(along * 3.0f);
        float highest = start.x;
        for (int frame = 0; frame < 60 * 5; ++frame) {
            app.Frame();
            highest = std::max(highest, PositionOf("Ball").x);
        }
        EXPECT_GT(highest, start.x + 1.0f) << radius << ": rolls up";
        // At the turning point the speed drops to zero for a moment; a ball put to sleep there
        // would stay uphill and fail this.
        EXPECT_LT(PositionOf("Ball").x, start.x - 1.0f) << radius << ": and back down past where it started";
    }
}

}  // namespace
}  // namespace vekt
