#pragma once

#include <memory>

namespace vekt {

/// The rigid-body world: fixed steps of game clock, each followed by its trigger and contact reports.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current();
    static void SetCurrent(PhysicsWorld* world);

    /// Runs the fixed steps that gameDeltaTime of game clock calls for (capped after a hitch).
    void Simulate(float gameDeltaTime);
    /// How far the game clock is between the last two steps, in [0, 1], for drawing bodies smoothly.
    float InterpolationAlpha() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vekt
