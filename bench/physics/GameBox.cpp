/*
 * Runs the closed box through the application's own scene and physics world. The constructor
 * creates the application, builds the scene, then finds the body and instantiates the balls from a
 * prefab. Step moves the body and simulates one fixed step directly, without running a whole
 * application frame; the queries read the resulting state from the scene objects.
 */
#include "GameBox.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/physics/ClosedBoxScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace vekt {

GameBox::GameBox(int balls) {
    ApplicationOptions options;
    options.seed = 7;
    app_ = std::make_unique<Application>(options);
    SceneBuilder::BuildScene(Json::parse(closed_box::SceneText()), "bench-box");
    // The scene text must contain an object at this path, and the scene must be built before the
    // lookup.
    body_ = &app_->Scenes().Find("Box/Body")->transform();
    const Prefab ball = Prefab::FromDocument(Json::parse(closed_box::BallText()), "bench-ball");
    for (int i = 0; i < balls; ++i) balls_.push_back(Instantiate(ball, closed_box::BallStart(i), Quaternion::Identity()));
}

GameBox::~GameBox() = default;

void GameBox::Step(Vector3 bodyOffset) {
    // An unchanged offset writes nothing to the transform.
    if (!(body_->localPosition() == bodyOffset)) body_->SetLocalPosition(bodyOffset);
    app_->Physics().Simulate(Time::kFixedDeltaTime);
}

int GameBox::AwakeBalls() const {
    return static_cast<int>(std::count_if(balls_.begin(), balls_.end(), [](GameObject* b) {
        return !b->GetComponent<Rigidbody>()->IsSleeping();
    }));
}

int GameBox::BallsOutside() const {
    const Vector3 offset = body_->position();
    return static_cast<int>(std::count_if(balls_.begin(), balls_.end(), [&](GameObject* b) {
        return !closed_box::Inside(b->transform().position(), offset);
    }));
}

float GameBox::TopSpeed() const {
    float top = 0.0f;
    for (GameObject* b : balls_) top = std::max(top, b->GetComponent<Rigidbody>()->Velocity().Magnitude());
    return top;
}

}  // namespace vekt
