#pragma once

#include <set>
#include <utility>
#include <vector>

#include "platform/physics/Collision.h"

class btCollisionDispatcher;
class btPersistentManifold;

namespace vekt {

class PhysicsBody;

/// Collects the contacts and trigger entries that begin during a step, and hands them to the components once
/// the step is over, so no game code runs inside Bullet.
class ContactReports {
public:
    /// Looks through Bullet's contacts after a step (or substep) for pairs of bodies that began to touch.
    void Gather(btCollisionDispatcher& dispatcher);
    /// Calls OnCollisionEnter and OnTriggerEnter for everything gathered since the last delivery.
    void Deliver();

private:
    struct Pending {
        bool trigger = false;
        Ref<GameObject> receiver;
        Ref<GameObject> alsoReceiver;  ///< A hit collider's own object below the body's object.
        Ref<Collider> other;           ///< Trigger reports: a collider of the entering body.
        Collision collision;
    };

    void Report(const PhysicsBody& a, const PhysicsBody& b, const btPersistentManifold& manifold);

    std::set<std::pair<int, int>> touching_;  ///< Body ids of the pairs touching after the last step.
    std::vector<Pending> pending_;
};

}  // namespace vekt
