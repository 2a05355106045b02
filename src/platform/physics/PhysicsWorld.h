#pragma once

#include <memory>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace vekt {

class Collider;
class GameObject;
class Rigidbody;

/// The rigid-body world: fixed steps of game clock, each followed by its trigger and contact reports.
/// Bodies follow the scene: colliders and rigidbodies register when they wake and leave when removed; objects
/// that are inactive (or about to be removed) take no part in a step.
class PhysicsWorld {
public:
    /// Most steps one frame runs; the rest of a long frame is dropped so a hitch does not snowball.
    static constexpr int kMaxStepsPerFrame = 5;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static bool HasCurrent();
    static void SetCurrent(PhysicsWorld* world);

    Vector3 gravity{0, -9.81f, 0};  ///< Read before each step.

    /// Runs the fixed steps that gameDeltaTime of game clock calls for (capped after a hitch).
    void Simulate(float gameDeltaTime);
    /// How far the game clock is between the last two steps, in [0, 1], for drawing bodies smoothly.
    float InterpolationAlpha() const;
    /// Game clock gathered towards the next fixed step, and the game clock as the world has been told it (moved
    /// bodies are placed by it); set again to repeat recorded play step for step.
    double StepPhase() const;
    double StepClock() const;
    void SetStepPhase(double gathered, double clock);
    /// Puts every body into a new Bullet world in creation order, so that what follows depends on the bodies
    /// alone and not on the pairs and contacts the world has kept from before.
    void Renew();
    /// World pose of an object of a dynamic body (the body's object or one below it) between the body's last
    /// two steps; false for objects that are not part of a dynamic body.
    bool InterpolatedPose(const GameObject& object, Vector3& position, Quaternion& rotation) const;

    /// Steps run since the world was made.
    long long StepCount() const;
    /// Bodies (dynamic, kinematic and trigger volumes) taking part in the last step.
    int BodyCount() const;

    /// Called by the components themselves when they wake and when they are removed.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vekt
