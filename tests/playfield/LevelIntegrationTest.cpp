/*
 * Plays single drops in whole level templates to check that dropper, detector, door and collector
 * work together. Each test installs a level, aims the drop point, releases a ball and steps frames
 * until a door status or the collected count changes. The random offset is set to 0 wherever the
 * ball has to hit a target.
 */
#include "LevelFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Transform.h"
#include "playfield/Door.h"

namespace vekt {
namespace {

class LevelIntegrationTest : public LevelTest {};

TEST_F(LevelIntegrationTest, BallIntoADetectorOpensItsDoorWhichClosesAfterItsTime) {
    Install("prefabs/levels/01_HighLow.json");
    GameObject* detector = level->Find("Container/Body/FrameDetectorLow/DetectorLow");
    Door* door = level->Find("Container/Body/FrameDoorLow/DoorLow")->GetComponent<Door>();
    ASSERT_TRUE(detector && door);
    const float closedY = door->transform().localPosition().y;
    dropper->positionVariation = 0;
    AimAt(detector->transform().position() + Vector3{0, 3, 0});
    dropper->DropRandomBall(0.2f);
    ASSERT_EQ(Items().size(), 1u);

    ASSERT_TRUE(app.StepUntil([&] { return door->CurrentStatus() == Door::Status::Opened; }, 240));
    // Taken at the first frame that shows the door as opened, so the time until it closes can be
    // held against openDuration.
    const double openedAt = Time::GameTimeExact();
    Run(0.4f);
    EXPECT_GT(door->transform().localPosition().y, closedY + 0.5f) << "the door slides up out of the way";
    ASSERT_TRUE(app.StepUntil([&] { return door->CurrentStatus() == Door::Status::Closed; }, 600));
    EXPECT_GE(Time::GameTimeExact() - openedAt, door->openDuration);
    // The status may change before the panel has finished moving, so the slide gets time before
    // its height is compared.
    Run(4.0f);
    EXPECT_NEAR(door->transform().localPosition().y, closedY, 0.05f) << "and slides back down";
}

TEST_F(LevelIntegrationTest, BallReachingTheCollectorIsRemovedAndCountedOnce) {
    Install("prefabs/levels/01_HighLow.json");
    // A plain body, not a drop item, lands in the collector unnoticed.
    GameObject* stone = GameObject::Create("Stone");
    // Shares x = 9 with the aimed ball but lies 9 units away in z, so the two do not meet.
    stone->transform().SetPosition({9, 2, 9});
    stone->AddComponent<SphereCollider>();
    stone->AddComponent<Rigidbody>();

    dropper->positionVariation = 0;
    AimAt({9, 3, 0});  // beside the container, straight above the collector
    dropper->DropRandomBall(0.5f);
    // The reference is taken while the ball exists and turns false once the ball is destroyed,
    // which a plain pointer could not show.
    Ref<GameObject> ball(&Items().front()->gameObject());
    ASSERT_TRUE(app.StepUntil([&] { return collected > 0; }, 240));
    EXPECT_FALSE(ball) << "removed at the end of the frame it arrived in";
    // Two more seconds give a second count of the same ball the chance to show up.
    Run(2.0f);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(dropped, 1);
    EXPECT_GT(stone->transform().position().y, -4.5f) << "the stone rests on the ground";
    EXPECT_EQ(app.Scenes().Find("Stone"), stone);
}

TEST_F(LevelIntegrationTest, RemovingTheLevelRemovesItsItems) {
    Install("prefabs/levels/06_Mixed.json");
    dropper->DropRandomBall(0.5f);
    Ref<GameObject> item(&Items().front()->gameObject());
    Run(0.5f);
    Destroy(level);
    // Destruction takes effect as the frame runs, so the item is checked only afterwards.
    app.Frame();
    EXPECT_FALSE(item);
}

}  // namespace
}  // namespace vekt
