/*
 * Checks that a settled pile of balls falls asleep in the physics world and that it wakes when its
 * floor moves, its container shakes or another ball lands on it. The set-up builds a closed bin
 * around a grid of balls, and each test first waits for the whole pile to sleep. It then causes
 * one disturbance, steps the physics once and counts the balls that are awake.
 */
#include <algorithm>
#include <vector>

#include "PlayfieldFixture.h"
#include "platform/physics/ClosedBoxScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"
#include "playfield/Door.h"
#include "playfield/ShakeController.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

/// A closed 4 x 3 x 4 bin whose floor is a trapdoor that slides out, on a body that can shake, holding a pile of balls.
class SleepingPileTest : public PlayfieldTest {
protected:
    // The inner faces lie at 2 units from the centre and the trapdoor's top at height 0. Opening
    // it slides the panel 6 units along x, clear of the bin, and it stays open for 5 s, longer
    // than the test watches the fall.
    void SetUp() override {
        Build(R"({"objects":[{"name":"Bin","children":[{"name":"Body","components":[{"type":"ShakeController",
            "linearRotationalAdjustment":true,"linearPositionalAdjustment":true}],"children":[
          {"name":"N","position":[0,1.5,2.1],"components":[{"type":"BoxCollider","size":[4.4,3,0.2]}]},
          {"name":"S","position":[0,1.5,-2.1],"components":[{"type":"BoxCollider","size":[4.4,3,0.2]}]},
          {"name":"E","position":[2.1,1.5,0],"components":[{"type":"BoxCollider","size":[0.2,3,4.4]}]},
          {"name":"W","position":[-2.1,1.5,0],"components":[{"type":"BoxCollider","size":[0.2,3,4.4]}]},
          {"name":"Lid","position":[0,3.1,0],"components":[{"type":"BoxCollider","size":[4.4,0.2,4.4]}]},
          {"name":"Trapdoor","position":[0,-0.1,0],"components":[{"type":"BoxCollider","size":[4.4,0.2,4.4],
            "material":"physics/wood.json"},{"type":"Door","closeTargetPosition":[0,-0.1,0],
            "openTargetPosition":[6,-0.1,0],"openSpeedFactor":4,"openDuration":5}]}]}]}]})");
        const Prefab ball = PrefabFromText(closed_box::BallText(), "ball");
        for (int i = 0; i < 150; ++i) {
            // Each layer is a grid of 7 by 7, so 150 balls make three full layers and three balls
            // in a fourth. Ball 100 has layer 2 and cell 2, which puts it at x = -1.56 + 1.04 +
            // 0.04 = -0.48, y = 1.6, z = -1.56. The small shift in x keeps neighbouring layers
            // from stacking exactly upright.
            const int layer = i / 49, cell = i % 49;
            const Vector3 at{-1.56f + 0.52f * static_cast<float>(cell % 7) + 0.02f * static_cast<float>(layer % 3),
                             0.4f + 0.6f * static_cast<float>(layer), -1.56f + 0.52f * static_cast<float>(cell / 7)};
            pile.push_back(Instantiate(ball, at, Quaternion::Identity()));
        }
    }
    int Awake() const {
        return static_cast<int>(std::count_if(pile.begin(), pile.end(), [](GameObject* b) {
            return !b->GetComponent<Rigidbody>()->IsSleeping();
        }));
    }
    /// Runs frames until the physics world has taken one more step: the soonest anything can wake.
    void StepOnce() {
        // A frame need not contain a physics step, so the step counter is watched instead of
        // counting frames.
        const long long steps = app.Physics().StepCount();
        while (app.Physics().StepCount() == steps) app.Frame();
    }
    /// Steps until the whole pile sleeps; false if it is still awake after the given game seconds.
    bool SleepWithin(float seconds) { return app.StepUntil([&] { return Awake() == 0; }, static_cast<int>(seconds * 60)); }

    // Holds only the balls from the set-up; one added later by a test is not counted by Awake.
    std::vector<GameObject*> pile;
};

TEST_F(SleepingPileTest, APileSleepsOnceSettledAndWakesWhenTheDoorUnderItOpens) {
    ASSERT_TRUE(SleepWithin(12.0f)) << Awake() << " balls still awake";
    // The front ball belongs to the lowest layer, so its height shows whether the floor still
    // carries the pile.
    const float restingY = pile.front()->transform().position().y;
    app.StepFrames(30);
    EXPECT_EQ(Awake(), 0) << "a sleeping pile stays asleep while nothing touches it";

    Get<Door>("Bin/Body/Trapdoor")->Open();
    // Gives the door a frame to begin moving before the physics step that should wake the pile.
    app.Frame();
    StepOnce();
    EXPECT_EQ(Awake(), static_cast<int>(pile.size())) << "the pile wakes as its floor moves";
    app.StepFrames(120);
    EXPECT_LT(pile.front()->transform().position().y, restingY - 1.0f) << "and falls through the opening";
}

TEST_F(SleepingPileTest, ASleepingPileWakesWhenAShakeStartsOrABallLandsOnIt) {
    ASSERT_TRUE(SleepWithin(12.0f));
    ASSERT_TRUE(Get<ShakeController>("Bin/Body")->Shake(ShakeController::ShakeType::TiltSideway));
    app.Frame();
    StepOnce();
    EXPECT_EQ(Awake(), static_cast<int>(pile.size())) << "a shake wakes the pile";

    ASSERT_TRUE(SleepWithin(12.0f)) << "asleep again after the shake";
    const Prefab ball = PrefabFromText(closed_box::BallText(), "ball");
    // Starts below the lid, whose underside is at 3.0, and above the settled pile.
    GameObject* dropped = Instantiate(ball, {0, 2.8f, 0}, Quaternion::Identity());
    ASSERT_TRUE(app.StepUntil([&] { return Awake() > 0; }, 120)) << "a ball landing on the pile wakes it";
    // Having fallen at least 0.1 from 2.8 shows that the pile was not woken merely by the new
    // ball's creation.
    EXPECT_LT(dropped->transform().position().y, 2.7f) << "only once it arrives";
}

}  // namespace
}  // namespace vekt
