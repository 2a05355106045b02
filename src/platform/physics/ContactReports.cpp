#include "platform/physics/ContactReports.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/GameObject.h"

namespace vekt {

using bullet::FromBt;
using Kind = PhysicsBody::Kind;

namespace {

// A contact begins once its points come this close, and ends only when Bullet drops its last point, so a body
// at rest does not begin again with every small bounce of its contact.
constexpr btScalar kTouchDistance = 0.001f;

btVector3 VelocityAt(const PhysicsBody& body, const btVector3& point) {
    const btRigidBody* rigid = body.Rigid();
    if (!rigid) return {0, 0, 0};
    const bool dynamic = body.kind == Kind::Dynamic;
    const btVector3 linear = dynamic ? body.linearBeforeStep : rigid->getLinearVelocity();
    const btVector3 angular = dynamic ? body.angularBeforeStep : rigid->getAngularVelocity();
    return linear + angular.cross(point - rigid->getCenterOfMassPosition());
}

template <class F>
void CallComponents(GameObject& object, F&& call) {
    std::vector<Ref<Component>> components;
    components.reserve(object.components().size());
    for (const auto& c : object.components()) components.emplace_back(c.get());
    for (const auto& ref : components) {
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*c);
    }
}

}  // namespace

void ContactReports::Gather(btCollisionDispatcher& dispatcher) {
    std::set<std::pair<int, int>> now;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold.getNumContacts();
        if (points == 0) continue;
        const auto* a = static_cast<const PhysicsBody*>(manifold.getBody0()->getUserPointer());
        const auto* b = static_cast<const PhysicsBody*>(manifold.getBody1()->getUserPointer());
        if (!a || !b) continue;
        const auto key = std::minmax(a->id, b->id);
        // A compound meets another body through one manifold per child.
        if (now.count(key)) continue;
        const bool was = touching_.count(key) > 0;
        bool close = was;
        for (int p = 0; p < points && !close; ++p) close = manifold.getContactPoint(p).getDistance() < kTouchDistance;
        if (!close) continue;
        now.insert(key);
        if (!was) Report(*a, *b, manifold);
    }
    touching_.swap(now);
}


void ContactReports::Report(const PhysicsBody& a, const PhysicsBody& b, const btPersistentManifold& manifold) {
    const btManifoldPoint& first = manifold.getContactPoint(0);
    Collider* colliderA = a.ColliderAt(first.m_index0);
    Collider* colliderB = b.ColliderAt(first.m_index1);
    if (!colliderA || !colliderB) return;
    if (a.kind == Kind::Trigger || b.kind == Kind::Trigger) {
        if (a.kind == b.kind) return;
        const bool aIsTrigger = a.kind == Kind::Trigger;
        // A trigger carried by a body does not report that body.
        const Rigidbody* carrier = (aIsTrigger ? a : b).entries.front()->owner;
        if (carrier && carrier == (aIsTrigger ? b : a).rigidbody) return;
        Pending r;
        r.trigger = true;
        r.receiver = &(aIsTrigger ? colliderA : colliderB)->gameObject();
        r.other = aIsTrigger ? colliderB : colliderA;
        pending_.push_back(std::move(r));
        return;
    }
    std::vector<ContactPoint> contacts;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        const btVector3 at = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
        contacts.push_back({FromBt(at), FromBt(point.m_normalWorldOnB)});
    }
    const btVector3 at = (first.getPositionWorldOnA() + first.getPositionWorldOnB()) * 0.5f;
    const Vector3 velocityBRelativeToA = FromBt(VelocityAt(b, at) - VelocityAt(a, at));

    const auto add = [&](const PhysicsBody& self, Collider* own, const PhysicsBody& other, Collider* hit,
                         Vector3 relative, bool flip) {
        Pending r;
        r.receiver = self.object;
        if (&own->gameObject() != self.object) r.alsoReceiver = &own->gameObject();
        r.collision.relativeVelocity = relative;
        r.collision.contacts = contacts;
        if (flip) {
            for (ContactPoint& c : r.collision.contacts) c.normal = -c.normal;
        }
        r.collision.collider = hit;
        r.collision.gameObject = other.object;
        pending_.push_back(std::move(r));
    };
    // Bullet's normal points from B towards A.
    add(a, colliderA, b, colliderB, velocityBRelativeToA, false);
    add(b, colliderB, a, colliderA, -velocityBRelativeToA, true);
}

void ContactReports::Deliver() {
    std::vector<Pending> list;
    list.swap(pending_);
    for (const Pending& r : list) {
        if (r.trigger) {
            GameObject* receiver = r.receiver.Get();
            if (!receiver || !r.other) continue;
            CallComponents(*receiver, [&](Component& c) {
                if (Collider* other = r.other.Get()) c.OnTriggerEnter(*other);
            });
            continue;
        }
        for (const Ref<GameObject>* ref : {&r.receiver, &r.alsoReceiver}) {
            if (GameObject* receiver = ref->Get()) {
                CallComponents(*receiver, [&](Component& c) { c.OnCollisionEnter(r.collision); });
            }
        }
    }
}

}  // namespace vekt
