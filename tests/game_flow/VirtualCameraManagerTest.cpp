/*
 * Checks that a camera manager passes zoom, offset, parenting and aiming calls on to the follow
 * rig it points at. The fixture builds the rig beside a Camera, hands it to the manager and runs
 * one frame before a test body starts. Setter results are read back at once from the manager or
 * rig; a further frame is run where the outcome has to reach the Camera or the transform.
 */
#include <gtest/gtest.h>

#include <functional>

#include "camera/VirtualCameraManager.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCameraRig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace vekt {
namespace {

class VirtualCameraManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->AddComponent<Camera>();
        rig = cameraObject->AddComponent<FollowCameraRig>();
        cameras = GameObject::Create("Cameras")->AddComponent<VirtualCameraManager>();
        cameras->virtualCamera = rig;
        app.Frame();
    }
    Application app;
    FollowCameraRig* rig = nullptr;
    VirtualCameraManager* cameras = nullptr;
};

struct FovCase {
    const char* name;
    float start;
    std::function<void(VirtualCameraManager&)> op;
    float expected;
};

TEST_F(VirtualCameraManagerTest, FieldOfViewStaysWithinItsBounds) {
    // A negative result loses its sign before the bounds of 1 and 179 apply: 30 magnified by -2 is
    // -60 and reads 60. The exponent is a power of two, so 40 becomes 80 at 1 and 20 at -1, while
    // 150 doubles to 300 and stops at 179.
    const FovCase cases[] = {
        {"SetNegative", 40, [](auto& c) { c.SetFOV(-60); }, 60},
        {"SetBelowLower", 40, [](auto& c) { c.SetFOV(0.5f); }, 1},
        {"SetAboveUpper", 40, [](auto& c) { c.SetFOV(200); }, 179},
        {"IncrementPastUpper", 175, [](auto& c) { c.IncrementFOV(10); }, 179},
        {"MagnifyByNegative", 30, [](auto& c) { c.MagnifyFOV(-2); }, 60},
        {"DoubleByExponent", 40, [](auto& c) { c.ExponentialMagnifyFOV(1); }, 80},
        {"HalveByExponent", 40, [](auto& c) { c.ExponentialMagnifyFOV(-1); }, 20},
        {"DoublePastUpper", 150, [](auto& c) { c.ExponentialMagnifyFOV(1); }, 179},
    };
    for (const FovCase& c : cases) {
        cameras->SetFOV(c.start);
        c.op(*cameras);
        EXPECT_FLOAT_EQ(cameras->FOV(), c.expected) << c.name;
    }
    // The rig hands its angle to the Camera during a frame. The 179 expected here is what the last
    // row left, so a row added at the end changes it.
    app.Frame();
    EXPECT_FLOAT_EQ(rig->GetComponent<Camera>()->fieldOfView, 179.0f);
}

TEST_F(VirtualCameraManagerTest, OffsetOperationsChangeOneComponentEach) {
    rig->SetFollowOffset({1, 2, 3});
    // Backup is a distance behind the target, hence stored as negative z. Unlike the field of
    // view, offsets keep their sign when magnified: sideway 3 times -1 gives -3.
    cameras->SetBackup(10);
    EXPECT_FLOAT_EQ(rig->FollowOffset().z, -10);
    cameras->MagnifyBackup(1.5f);
    EXPECT_FLOAT_EQ(rig->FollowOffset().z, -15);
    cameras->SetElevation(4);
    cameras->MagnifyElevation(0.5f);
    cameras->SetSideway(3);
    cameras->MagnifySideway(-1);
    const Vector3 o = rig->FollowOffset();
    EXPECT_FLOAT_EQ(o.x, -3);
    EXPECT_FLOAT_EQ(o.y, 2);
    EXPECT_FLOAT_EQ(o.z, -15);
}

TEST_F(VirtualCameraManagerTest, PlacedCameraStaysPutWhileLookingAtItsTarget) {
    GameObject* pivot = GameObject::Create("Pivot");
    pivot->transform().SetPosition({0, 1, 0});
    // The raised, turned pivot tells world from local space: {2, 6, -9} taken as local would end
    // at height 7.
    pivot->transform().SetEulerAngles({0, 45, 0});
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition({0, 1, 0});

    cameras->AssignParent(pivot);
    cameras->SetLookTarget(target);
    cameras->SetPosition({2, 6, -9});
    app.Frame();
    const Transform& t = rig->transform();
    EXPECT_EQ(t.parent(), &pivot->transform());
    EXPECT_LT(Vector3::Distance(t.position(), {2, 6, -9}), 1e-4f);
    const Vector3 toTarget = (Vector3{0, 1, 0} - t.position()).Normalized();
    // A dot product above 0.9999 allows an aiming error of roughly 0.8 degrees.
    EXPECT_GT(Vector3::Dot(t.Forward(), toTarget), 0.9999f);
}

TEST_F(VirtualCameraManagerTest, WithoutACameraEveryOperationIsSkipped) {
    cameras->virtualCamera = nullptr;
    GameObject* other = GameObject::Create("Other");
    // One manager has lost its camera and this one was never given any; both must behave alike.
    auto* lone = GameObject::Create("Lone")->AddComponent<VirtualCameraManager>();
    app.Frame();
    for (VirtualCameraManager* c : {cameras, lone}) {
        c->AssignParent(other);
        c->SetLookTarget(other);
        c->SetPosition({1, 1, 1});
        c->SetFOV(20);
        c->ExponentialMagnifyFOV(1);
        EXPECT_FLOAT_EQ(c->FOV(), 0.0f);
    }
    lone->SetBackup(5);
    // The rig that was let go must show no trace of the calls, neither the new parent nor an angle
    // of 20 or 40.
    EXPECT_EQ(rig->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(rig->fieldOfView, 60.0f);
}

}  // namespace
}  // namespace vekt
