#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/physics/Collision.h"

class btCollisionDispatcher;
class btPersistentManifold;

namespace vekt {

class Component;
class PhysicsBody;

/// Collects the contacts and trigger entries that begin during a step, and hands them to the components once
/// the step is over, so no game code runs inside Bullet. Its lists keep their room from step to step, so a
/// step allocates nothing once the pile it reports on has been seen.
class ContactReports {
public:
    /// Looks through Bullet's contacts after a step (or substep) for pairs of bodies that began to touch.
    void Gather(btCollisionDispatcher& dispatcher);
    /// Keeps the pair of a contact Bullet is letting go as touching until the next gathering, as if it were there.
    void Carry(const btPersistentManifold& manifold);
    /// Calls OnCollisionEnter and OnTriggerEnter for everything gathered since the last delivery.
    void Deliver();

private:
    using PairKey = std::pair<int, int>;  ///< Body ids, smaller first.

    /// A pair of bodies that began to touch, or a body that entered a trigger volume.
    struct Begun {
        bool trigger = false;
        Ref<Collider> colliderA, colliderB;  ///< Trigger reports: A is the trigger's collider.
        Ref<GameObject> objectA, objectB;    ///< The bodies' objects (a rigidbody's object for a compound).
        Vector3 velocityBRelativeToA{};
        std::size_t firstContact = 0;  ///< Into the contact list; normals point from B towards A.
        std::size_t contactCount = 0;
    };

    void Report(const PhysicsBody& a, const PhysicsBody& b, const btPersistentManifold& manifold);
    void DeliverCollision(const Begun& begun, bool toA);
    template <class F>
    void CallComponents(GameObject& object, F&& call);

    std::vector<PairKey> touching_;  ///< Pairs with a compound touching after the last step, sorted.
    std::vector<PairKey> carried_;   ///< Pairs of single shapes whose touching contact went since, sorted to gather.
    std::vector<PairKey> now_;       ///< The same, being gathered.
    std::vector<PairKey> begunNow_;  ///< Pairs that began in the gathering under way.
    std::vector<Begun> begun_, delivering_;
    std::vector<ContactPoint> contacts_, deliveringContacts_;
    std::vector<Ref<Component>> receivers_;
    Collision collision_;
};

}  // namespace vekt
