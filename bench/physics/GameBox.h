#pragma once

#include <memory>
#include <vector>

#include "platform/core/Vector3.h"

namespace vekt {

class Application;
class GameObject;
class Transform;

/// The closed box of balls as the game builds it: scene objects with colliders and rigidbodies, stepped through
/// the game's physics world with its transforms, trigger volume and contact reports.
class GameBox {
public:
    explicit GameBox(int balls);
    ~GameBox();
    GameBox(const GameBox&) = delete;
    GameBox& operator=(const GameBox&) = delete;

    /// One 0.02 s step with the box's body moved through its transform to this offset.
    void Step(Vector3 bodyOffset);
    int AwakeBalls() const;
    int BallsOutside() const;
    float TopSpeed() const;

private:
    std::unique_ptr<Application> app_;
    Transform* body_ = nullptr;
    std::vector<GameObject*> balls_;
};

}  // namespace vekt
