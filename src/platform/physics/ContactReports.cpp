#include "platform/physics/ContactReports.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace vekt {

using bullet::FromBt;
using Kind = PhysicsBody::Kind;

namespace {

// A contact begins once its points come this close, and ends only when Bullet drops its last point, so a body
// at rest does not begin again with every small bounce of its contact.
constexpr btScalar kTouchDistance = 0.001f;

constexpr int kLookAhead = 24;  // manifolds
constexpr int kDeliveryAhead = 8;  // reports

// A dynamic body's velocity before the substep that was run: before the first, its Rigidbody still holds it.
btVector3 VelocityAt(const PhysicsBody& body, const btVector3& point, bool firstSubstep) {
    const btRigidBody* rigid = body.Rigid();
    if (!rigid) return {0, 0, 0};
    btVector3 linear = rigid->getLinearVelocity();
    btVector3 angular = rigid->getAngularVelocity();
    if (body.kind == Kind::Dynamic) {
        linear = firstSubstep ? bullet::ToBt(body.rigidbody->Velocity()) : body.linearBeforeSubstep;
        angular = firstSubstep ? bullet::ToBt(body.rigidbody->AngularVelocity()) : body.angularBeforeSubstep;
    }
    return linear + angular.cross(point - rigid->getCenterOfMassPosition());
}

// A contact between two single shapes is one manifold, which carries the pair once it touches in the two fields
// Bullet leaves to its users (zero in every new manifold): the touching pairs need no search, and a manifold let go
// names its pair without a visit to its bodies. Pairs with a compound, which meet through a manifold per child, are
// kept in a sorted list.
void MarkTouching(btPersistentManifold& manifold, const std::pair<int, int>& key) {
    manifold.m_companionIdA = key.first;
    manifold.m_companionIdB = key.second;
}

bool IsTouching(const btPersistentManifold& manifold) { return manifold.m_companionIdA != 0; }

bool IsCompound(const btCollisionObject* body) { return body->getUserIndex2() != 0; }

}  // namespace

void ContactReports::Gather(btCollisionDispatcher& dispatcher, int substep) {
    firstSubstep_ = substep == 1;
    now_.clear();
    begunNow_.clear();
    std::sort(carried_.begin(), carried_.end());
    const int count = dispatcher.getNumManifolds();
    btPersistentManifold* const* manifolds = dispatcher.getInternalManifoldPointer();
    for (int i = 0; i < count; ++i) {
        // Each manifold, and the two bodies it holds, is a miss of its own: ask for them a few ahead. Bullet keeps
        // a manifold's bodies and count of points beside its public companion ids, past its points.
        if (i + kLookAhead < count) __builtin_prefetch(&manifolds[i + kLookAhead]->m_companionIdA);
        if (i + kLookAhead / 2 < count) {
            const btPersistentManifold& ahead = *manifolds[i + kLookAhead / 2];
            __builtin_prefetch(ahead.getBody0());
            __builtin_prefetch(ahead.getBody1());
        }
        btPersistentManifold& manifold = *manifolds[i];
        const int points = manifold.getNumContacts();
        if (points == 0) {
            manifold.m_companionIdA = 0;
            continue;
        }
        if (IsTouching(manifold)) continue;
        const btCollisionObject* bodyA = manifold.getBody0();
        const btCollisionObject* bodyB = manifold.getBody1();
        const int idA = bodyA->getUserIndex();
        const int idB = bodyB->getUserIndex();
        if (idA <= 0 || idB <= 0) continue;
        const PairKey key = std::minmax(idA, idB);
        const bool single = !IsCompound(bodyA) && !IsCompound(bodyB);
        if (std::binary_search(touching_.begin(), touching_.end(), key) ||
            std::binary_search(carried_.begin(), carried_.end(), key)) {
            if (single) {
                MarkTouching(manifold, key);
            } else {
                now_.push_back(key);
            }
            continue;
        }
        // The first close manifold of a compound begins the pair.
        if (!single && std::find(begunNow_.begin(), begunNow_.end(), key) != begunNow_.end()) continue;
        bool close = false;
        for (int p = 0; p < points && !close; ++p) close = manifold.getContactPoint(p).getDistance() < kTouchDistance;
        if (!close) continue;
        if (single) {
            MarkTouching(manifold, key);
        } else {
            now_.push_back(key);
            begunNow_.push_back(key);
        }
        Report(*static_cast<const PhysicsBody*>(bodyA->getUserPointer()),
               *static_cast<const PhysicsBody*>(bodyB->getUserPointer()), manifold);
    }
    std::sort(now_.begin(), now_.end());
    now_.erase(std::unique(now_.begin(), now_.end()), now_.end());
    touching_.swap(now_);
    carried_.clear();
}

void ContactReports::Carry(const btPersistentManifold& manifold) {
    if (IsTouching(manifold)) carried_.emplace_back(manifold.m_companionIdA, manifold.m_companionIdB);
}

void ContactReports::Report(const PhysicsBody& a, const PhysicsBody& b, const btPersistentManifold& manifold) {
    if (a.entries.empty() || b.entries.empty()) return;
    const btManifoldPoint& first = manifold.getContactPoint(0);
    if (a.kind == Kind::Trigger || b.kind == Kind::Trigger) {
        const bool aIsTrigger = a.kind == Kind::Trigger;
        // A trigger carried by a body does not report that body.
        const Rigidbody* carrier = (aIsTrigger ? a : b).entries.front()->owner;
        if (a.kind == b.kind || (carrier && carrier == (aIsTrigger ? b : a).rigidbody)) return;
        Begun& r = begun_.emplace_back();
        r.trigger = true;
        r.bodyA = aIsTrigger ? &a : &b;
        r.bodyB = aIsTrigger ? &b : &a;
        r.childA = aIsTrigger ? first.m_index0 : first.m_index1;
        r.childB = aIsTrigger ? first.m_index1 : first.m_index0;
        return;
    }
    Begun& r = begun_.emplace_back();
    r.bodyA = &a;
    r.bodyB = &b;
    r.childA = first.m_index0;
    r.childB = first.m_index1;
    r.firstContact = contacts_.size();
    r.contactCount = static_cast<std::size_t>(manifold.getNumContacts());
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        const btVector3 at = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
        contacts_.push_back({FromBt(at), FromBt(point.m_normalWorldOnB)});
    }
    const btVector3 at = (first.getPositionWorldOnA() + first.getPositionWorldOnB()) * 0.5f;
    r.velocityBRelativeToA = FromBt(VelocityAt(b, at, firstSubstep_) - VelocityAt(a, at, firstSubstep_));
}

Collider* ContactReports::Standing(const PhysicsBody& body, Collider* collider) const {
    // Removals wait for the end of the frame; one made at once leaves its body's entries before it goes.
    if (!collider || Object::RemovedCount() == removalsBeforeDelivery_) return collider;
    for (const ColliderEntry* entry : body.entries) {
        if (entry->collider == collider) return collider;
    }
    return nullptr;
}

template <class Stands, class F>
void ContactReports::CallComponents(GameObject& object, Stands&& stands, F&& call) {
    // A receiver may add components, or remove others or its own object: what is removed at once is not called.
    receivers_.clear();
    for (const auto& c : object.components()) receivers_.push_back(c.get());
    for (Component* c : receivers_) {
        if (Object::RemovedCount() != removalsBeforeDelivery_) {
            if (!stands()) return;
            const auto& now = object.components();
            if (std::none_of(now.begin(), now.end(), [&](const auto& held) { return held.get() == c; })) continue;
        }
        if (c->IsActiveAndEnabled()) call(*c);
    }
}

void ContactReports::DeliverCollision(const Begun& begun, bool toA) {
    const PhysicsBody& self = toA ? *begun.bodyA : *begun.bodyB;
    const PhysicsBody& other = toA ? *begun.bodyB : *begun.bodyA;
    GameObject* body = self.object;
    Collider* own = Standing(self, toA ? begun.colliderA : begun.colliderB);
    GameObject* part = own && &own->gameObject() != body ? &own->gameObject() : nullptr;
    if (!body && !part) return;
    Collision& c = collision_;
    c.relativeVelocity = toA ? begun.velocityBRelativeToA : -begun.velocityBRelativeToA;
    c.collider = Standing(other, toA ? begun.colliderB : begun.colliderA);
    c.gameObject = other.object;
    const auto from = deliveringContacts_.begin() + static_cast<std::ptrdiff_t>(begun.firstContact);
    c.contacts.assign(from, from + static_cast<std::ptrdiff_t>(begun.contactCount));
    // Bullet's normal points from B towards A.
    if (!toA) {
        for (ContactPoint& p : c.contacts) p.normal = -p.normal;
    }
    const auto enter = [&](Component& component) { component.OnCollisionEnter(c); };
    if (body) CallComponents(*body, [&] { return self.object == body; }, enter);
    if (part) CallComponents(*part, [&] { return Standing(self, own) != nullptr; }, enter);
}

// A delivery reads both bodies' objects, their lists of components and the components: a miss each, asked for
// a few reports ahead, one level further the nearer the report. Once anything has been removed, only the bodies
// are safe to read.
void ContactReports::AskAhead(std::size_t i) const {
    const std::size_t count = delivering_.size();
    const bool standing = Object::RemovedCount() == removalsBeforeDelivery_;
    for (const int ahead : {kDeliveryAhead, kDeliveryAhead / 2}) {
        const std::size_t at = i + static_cast<std::size_t>(ahead);
        if (at >= count) continue;
        for (const PhysicsBody* body : {delivering_[at].bodyA, delivering_[at].bodyB}) {
            const GameObject* object = body->object;
            if (!object) continue;
            if (ahead == kDeliveryAhead) {
                __builtin_prefetch(object);
            } else if (standing) {
                for (const auto& c : object->components()) __builtin_prefetch(c.get());
            }
        }
    }
}

void ContactReports::Deliver() {
    delivering_.swap(begun_);
    deliveringContacts_.swap(contacts_);
    for (Begun& r : delivering_) {
        r.colliderA = r.bodyA->ColliderAt(r.childA);
        r.colliderB = r.bodyB->ColliderAt(r.childB);
    }
    removalsBeforeDelivery_ = Object::RemovedCount();
    const std::size_t count = delivering_.size();
    for (std::size_t i = 0; i < count; ++i) {
        AskAhead(i);
        const Begun& r = delivering_[i];
        if (!r.trigger) {
            DeliverCollision(r, true);
            DeliverCollision(r, false);
            continue;
        }
        Collider* trigger = Standing(*r.bodyA, r.colliderA);
        if (!trigger || !Standing(*r.bodyB, r.colliderB)) continue;
        CallComponents(
            trigger->gameObject(), [&] { return Standing(*r.bodyA, r.colliderA) != nullptr; },
            [&](Component& c) {
                if (Collider* other = Standing(*r.bodyB, r.colliderB)) c.OnTriggerEnter(*other);
            });
    }
    delivering_.clear();
    deliveringContacts_.clear();
}

}  // namespace vekt
