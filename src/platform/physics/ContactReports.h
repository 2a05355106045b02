#pragma once

#include <cstddef>
#include <cstdint>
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
    /// Looks through Bullet's contacts after a substep (counted from 1) for pairs of bodies that began to touch.
    void Gather(btCollisionDispatcher& dispatcher, int substep);
    /// Keeps the pair of a contact Bullet is letting go as touching until the next gathering, as if it were there.
    void Carry(const btPersistentManifold& manifold);
    /// Calls OnCollisionEnter and OnTriggerEnter for everything gathered since the last delivery.
    void Deliver();

private:
    using PairKey = std::pair<int, int>;  ///< Body ids, smaller first.

    /// A pair of bodies that began to touch, or a body that entered a trigger volume. The world keeps its bodies
    /// through the delivery, and what is removed leaves them: the colliders and objects are read from the bodies.
    struct Begun {
        bool trigger = false;
        const PhysicsBody* bodyA = nullptr;  ///< Trigger reports: A is the trigger.
        const PhysicsBody* bodyB = nullptr;
        int childA = 0, childB = 0;  ///< The touching parts of compounds.
        Collider* colliderA = nullptr;  ///< Looked up as the delivery begins.
        Collider* colliderB = nullptr;
        Vector3 velocityBRelativeToA{};
        std::size_t firstContact = 0;  ///< Into the contact list; normals point from B towards A.
        std::size_t contactCount = 0;
    };

    void Report(const PhysicsBody& a, const PhysicsBody& b, const btPersistentManifold& manifold);
    /// The collider, unless it has been removed since the delivery began.
    Collider* Standing(const PhysicsBody& body, Collider* collider) const;
    void DeliverCollision(const Begun& begun, bool toA);
    void AskAhead(std::size_t i) const;
    /// Calls each component of the object for as long as stands() answers that the object does.
    template <class Stands, class F>
    void CallComponents(GameObject& object, Stands&& stands, F&& call);

    std::vector<PairKey> touching_;  ///< Pairs with a compound touching after the last step, sorted.
    std::vector<PairKey> carried_;   ///< Pairs of single shapes whose touching contact went since, sorted to gather.
    std::vector<PairKey> now_;       ///< The same, being gathered.
    std::vector<PairKey> begunNow_;  ///< Pairs that began in the gathering under way.
    std::vector<Begun> begun_, delivering_;
    std::vector<ContactPoint> contacts_, deliveringContacts_;
    std::vector<Component*> receivers_;
    std::uint64_t removalsBeforeDelivery_ = 0;  ///< Object::RemovedCount() as the delivery began.
    bool firstSubstep_ = true;  ///< Of the gathering under way.
    Collision collision_;
};

}  // namespace vekt
