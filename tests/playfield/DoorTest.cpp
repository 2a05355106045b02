/*
 * Builds a container whose sensor opens two doors, then fires the sensor's event or calls a door
 * directly and steps the clock. An event sets the status at once, while the pose follows over
 * later frames, moving a fraction of the remaining way each frame. Because of that easing, the
 * tests compare poses with bounds or with the first step, not with a finished position.
 */
#include "PlayfieldFixture.h"
#include "platform/scene/Transform.h"
#include "playfield/Container.h"
#include "playfield/Door.h"
#include "playfield/OverflowDetector.h"

namespace vekt {
namespace {

/// A container with two groups: a detector with two doors, and a detector without doors.
class DoorTest : public PlayfieldTest {
protected:
    void SetUp() override {
        Build(R"({"objects":[{"name":"Box","components":[{"type":"Container","detectorDoorSetList":[
              {"overflowDetector":"Box/Sensor","doorList":["Box/Left","Box/Right"]},
              {"overflowDetector":"Box/Idle","doorList":[]}]}],
            "children":[{"name":"Sensor","components":[{"type":"OverflowDetector"}]},
                        {"name":"Idle","components":[{"type":"OverflowDetector"}]},
                        {"name":"Left","position":[0,0,0],"components":[{"type":"Door",
                            "openTargetPosition":[0,2,0],"openDuration":0.5}]},
                        {"name":"Right","position":[3,0,0],"rotation":[0,30,0],"components":[{"type":"Door",
                            "closeTargetPosition":[3,0,0],"closeTargetRotation":[0,30,0],
                            "openTargetRotation":[0,120,0],"openDuration":0.5}]}]}]})");
        left = Get<Door>("Box/Left");
        right = Get<Door>("Box/Right");
        sensor = Get<OverflowDetector>("Box/Sensor");
        // After this frame the sensor holds one listener for each door of its group, which the
        // tests that fire its event depend on.
        app.Frame();
    }
    Door* left = nullptr;
    Door* right = nullptr;
    OverflowDetector* sensor = nullptr;
};

TEST_F(DoorTest, DoorWhosePoseIsItsClosedPoseDoesNotMoveAtStart) {
    Run(0.5f);
    EXPECT_EQ(left->CurrentStatus(), Door::Status::Closed);
    EXPECT_EQ(right->transform().localPosition(), (Vector3{3, 0, 0}));
    EXPECT_NEAR(Quaternion::Angle(right->transform().localRotation(), Quaternion::Euler(0, 30, 0)), 0, 1e-3);
}

TEST_F(DoorTest, DetectorOpensEveryDoorOfItsGroupThenTheyCloseAfterTheirTime) {
    sensor->Overflow.Invoke();
    EXPECT_EQ(left->CurrentStatus(), Door::Status::Opened);
    EXPECT_EQ(right->CurrentStatus(), Door::Status::Opened);
    Run(0.3f);
    // At 60 frames a second, 0.3 seconds is about 18 steps of 1/60 of the remaining way, which
    // brings the door to roughly 0.52 of its 2 units.
    EXPECT_GT(left->transform().localPosition().y, 0.5f);
    EXPECT_GT(Quaternion::Angle(right->transform().localRotation(), Quaternion::Euler(0, 30, 0)), 10);
    // A second item restarts the open time.
    sensor->Overflow.Invoke();
    // By now 0.7 seconds have passed since the first event, more than the 0.5 second open time,
    // but only 0.4 since the second, so the door is still open. The rest of that time runs out
    // within the 30 frames allowed below.
    Run(0.4f);
    EXPECT_EQ(left->CurrentStatus(), Door::Status::Opened);
    EXPECT_TRUE(app.StepUntil([&] { return left->CurrentStatus() == Door::Status::Closed; }, 30));
    EXPECT_EQ(left->TargetPosition(), (Vector3{0, 0, 0}));
    const float high = left->transform().localPosition().y;
    Run(3.0f);
    // Closing covers 1/120 of the remaining way per frame, so after about 180 frames some 22
    // percent of the height is left. The door is still approaching its closed pose, hence the
    // loose bounds.
    EXPECT_LT(left->transform().localPosition().y, high * 0.5f);
    EXPECT_NEAR(Quaternion::Angle(right->transform().localRotation(), Quaternion::Euler(0, 30, 0)), 0, 25);
}

TEST_F(DoorTest, DoorOpensTwiceAsFastAsItCloses) {
    left->Open();
    app.Frame();
    const float opened = left->transform().localPosition().y;  // fraction 1 x dt of the way to 2
    EXPECT_NEAR(opened, 2 * (1.0f / 60), 1e-4);
    left->Close();
    app.Frame();
    const float closedBy = opened - left->transform().localPosition().y;
    // The first opening step leaves the door about 0.033 up, so the first closing step is only
    // about 0.0003 and needs the tighter tolerance.
    EXPECT_NEAR(closedBy, opened * 0.5f * (1.0f / 60), 1e-5);
}

TEST_F(DoorTest, StoppedClockFreezesDoorsAndTheirOpenTime) {
    left->Open();
    Run(0.1f);
    const Vector3 pose = left->transform().localPosition();
    const float timer = left->OpenTimer();
    Time::SetTimeScale(0);
    // Two seconds is four times the open duration, so the door would have closed by now if its
    // timer followed anything but the scaled clock.
    Run(2.0f);
    EXPECT_EQ(left->transform().localPosition(), pose);
    EXPECT_FLOAT_EQ(left->OpenTimer(), timer);
    EXPECT_EQ(left->CurrentStatus(), Door::Status::Opened);
}

TEST_F(DoorTest, WiringIsMadeOnceAndSkipsGroupsWithoutDoors) {
    // One listener per door: a second wiring pass would raise the count above two.
    EXPECT_EQ(sensor->Overflow.CodeListenerCount(), 2u);
    EXPECT_EQ(Get<OverflowDetector>("Box/Idle")->Overflow.CodeListenerCount(), 0u);
    // A door removed later is no longer opened, and the others still are.
    Destroy(&right->gameObject());
    // From here on the right door must not be touched through its pointer, so only the left one is
    // checked.
    app.Frame();
    sensor->Overflow.Invoke();
    EXPECT_EQ(left->CurrentStatus(), Door::Status::Opened);
}

}  // namespace
}  // namespace vekt
