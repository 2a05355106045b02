#include <cmath>
#include <numbers>
#include <vector>

#include "PlayfieldFixture.h"
#include "platform/physics/ClosedBoxScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"
#include "playfield/ShakeController.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

using Type = ShakeController::ShakeType;

/// The closed box of balls with the levels' shake motions on its body; the parameter is the balls' radius.
class ClosedBoxTest : public PlayfieldTest, public ::testing::WithParamInterface<float> {
protected:
    void Fill(int count) {
        Build(closed_box::SceneText(
            R"(,{"type":"ShakeController","linearRotationalAdjustment":true,"linearPositionalAdjustment":true})"));
        box = &Find("Box")->transform();
        body = &Find("Box/Body")->transform();
        shaker = Get<ShakeController>("Box/Body");
        const Prefab ball = PrefabFromText(closed_box::BallText(GetParam()), "ball");
        for (int i = 0; i < count; ++i) {
            balls.push_back(Instantiate(ball, closed_box::BallStart(i), Quaternion::Identity()));
        }
    }
    int Outside() const {
        int n = 0;
        for (GameObject* b : balls) n += !closed_box::Inside(b->transform().position(), body->position(), body->rotation());
        return n;
    }

    Transform* box = nullptr;
    Transform* body = nullptr;
    ShakeController* shaker = nullptr;
    std::vector<GameObject*> balls;
};

TEST_P(ClosedBoxTest, NoBallLeavesTheBoxThroughTenSecondsOfShaking) {
    Fill(1000);
    Run(2.0f);
    ASSERT_EQ(Outside(), 0) << "the pile settled inside";

    // Four seconds of ±1 unit at 2 Hz, side to side.
    const double start = Time::GameTimeExact();
    while (Time::GameTimeExact() - start < 4.0) {
        const double t = Time::GameTimeExact() - start;
        box->SetPosition({static_cast<float>(std::sin(2.0 * std::numbers::pi * 2.0 * t)), 0, 0});
        app.Frame();
    }
    box->SetPosition({});
    // Then each of the six motions of the levels, one a second.
    for (Type type : {Type::TiltForwardBackward, Type::TiltSideway, Type::TiltFourSides, Type::MoveForwardBackward,
                      Type::MoveSideway, Type::MoveDownward}) {
        ASSERT_TRUE(app.StepUntil([&] { return shaker->Shake(type); }, 120));
        Run(1.0f);
    }
    EXPECT_EQ(Outside(), 0);
}

// The box's own balls, and the smallest the size bar drops (the smallest scale of any level's balls).
INSTANTIATE_TEST_SUITE_P(BallSizes, ClosedBoxTest, ::testing::Values(closed_box::kBallRadius, 0.2f));

}  // namespace
}  // namespace vekt
