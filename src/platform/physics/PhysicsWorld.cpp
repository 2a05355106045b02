#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace vekt {

using bullet::FromBt;
using bullet::ToBt;
using Kind = PhysicsBody::Kind;

namespace {

PhysicsWorld* g_current = nullptr;

// A contact begins once its points come this close, and ends only when Bullet drops its last point, so a body
// at rest does not begin again with every small bounce of its contact.
constexpr btScalar kTouchDistance = 0.001f;
constexpr float kMinMass = 1e-4f;

// Runs inside Bullet's narrow phase: it only mixes numbers, no game code.
bool CombineSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                     const btCollisionObjectWrapper* b, int, int) {
    static const SurfaceValues none{};
    const auto* sa = static_cast<const SurfaceValues*>(a->getCollisionShape()->getUserPointer());
    const auto* sb = static_cast<const SurfaceValues*>(b->getCollisionShape()->getUserPointer());
    if (!sa) sa = &none;
    if (!sb) sb = &none;
    point.m_combinedFriction = 0.5f * (sa->friction + sb->friction);
    point.m_combinedRestitution = 0.5f * (sa->bounciness + sb->bounciness);
    return true;
}

// Bullet keeps (1 - d)^dt of the velocity each step; this d keeps e^(-drag dt), drag per second.
btScalar DampingOf(float drag) { return drag <= 0.0f ? 0.0f : 1.0f - std::exp(-drag); }

bool Near(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 1e-12f; }
bool Near(const Quaternion& a, const Quaternion& b) { return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-7f; }

/// A report gathered after a step, delivered once the step's list is complete.
struct PendingReport {
    bool trigger = false;
    Ref<GameObject> receiver;
    Ref<GameObject> alsoReceiver;  ///< A hit collider's own object below the body's object.
    Ref<Collider> other;           ///< Trigger reports: a collider of the entering body.
    Collision collision;
};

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

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<ColliderEntry>> colliders;  ///< In registration order.
    std::unordered_map<const GameObject*, Rigidbody*> rigidbodyOf;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;  ///< In creation order, which fixes the order of all work.
    std::unordered_map<const void*, PhysicsBody*> bodyOf;
    std::unordered_map<const GameObject*, const PhysicsBody*> dynamicRoots;
    std::set<std::pair<int, int>> touching;
    std::vector<PendingReport> reports;
    bool topologyDirty = true;
    double accumulator = 0.0;
    long long steps = 0;
    int nextBodyId = 1;
    int bodiesInWorld = 0;

    Impl() {
        world.setGravity(btVector3(0, 0, 0));
        gContactAddedCallback = CombineSurfaces;
    }
    ~Impl() {
        for (auto& body : bodies) RemoveFromWorld(*body);
    }

    void Step(int stepsLeft, const Vector3& gravity);
    void Poll();
    void Regroup();
    Rigidbody* NearestRigidbody(const GameObject& object) const;
    void SyncBody(PhysicsBody& body, int stepsLeft, const Vector3& gravity);
    void SyncDynamic(PhysicsBody& body, const Vector3& gravity);
    void FollowTarget(PhysicsBody& body, int stepsLeft);
    void AddToWorld(PhysicsBody& body);
    void RemoveFromWorld(PhysicsBody& body);
    void WriteBack();
    void Gather();
    void Report(const PhysicsBody& a, const PhysicsBody& b, const btPersistentManifold& manifold);
    void Deliver();
};

// [SECTION] Keeping the bodies in step with the scene

void PhysicsWorld::Impl::Poll() {
    for (auto& entry : colliders) {
        Collider& c = *entry->collider;
        const GameObject& object = c.gameObject();
        const bool active = c.enabled && object.activeInHierarchy() && !object.IsPendingDestroy();
        if (active != entry->active || c.isTrigger != entry->trigger) {
            entry->active = active;
            entry->trigger = c.isTrigger;
            entry->moved = true;
            topologyDirty = true;
        }
        if (!active) continue;
        const unsigned long long stamp = c.transform().ChangeStamp();
        if (stamp != entry->seenStamp) {
            // A new stamp may also mean a new parent, and with it another body.
            entry->seenStamp = stamp;
            entry->moved = true;
            topologyDirty = true;
        }
        const ColliderShape shape = c.Shape();
        if (shape.kind != entry->shape.kind || shape.extents != entry->shape.extents || c.center != entry->center) {
            entry->shape = shape;
            entry->center = c.center;
            entry->moved = true;
        }
    }
    for (const auto& body : bodies) {
        if (body->rigidbody && (body->rigidbody->isKinematic != (body->kind == Kind::Kinematic))) topologyDirty = true;
    }
}

Rigidbody* PhysicsWorld::Impl::NearestRigidbody(const GameObject& object) const {
    if (rigidbodyOf.empty()) return nullptr;
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (auto it = rigidbodyOf.find(at); it != rigidbodyOf.end()) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::Impl::Regroup() {
    struct Wanted {
        const void* key;
        Kind kind;
        GameObject* object;
        Rigidbody* rigidbody;
        std::vector<ColliderEntry*> entries;
    };
    std::vector<Wanted> wanted;
    std::unordered_map<const void*, std::size_t> wantedIndex;
    for (auto& entry : colliders) {
        if (!entry->active) continue;
        GameObject& object = entry->collider->gameObject();
        Wanted w{entry.get(), Kind::Static, &object, nullptr, {}};
        if (entry->trigger) {
            w.kind = Kind::Trigger;
        } else if (Rigidbody* rb = NearestRigidbody(object)) {
            w = Wanted{rb, rb->isKinematic ? Kind::Kinematic : Kind::Dynamic, &rb->gameObject(), rb, {}};
        }
        auto [it, added] = wantedIndex.emplace(w.key, wanted.size());
        if (added) wanted.push_back(std::move(w));
        wanted[it->second].entries.push_back(entry.get());
    }

    std::erase_if(bodies, [&](const std::unique_ptr<PhysicsBody>& body) {
        const auto it = body->key ? wantedIndex.find(body->key) : wantedIndex.end();
        if (it != wantedIndex.end() && wanted[it->second].kind == body->kind) return false;
        RemoveFromWorld(*body);
        if (body->key) bodyOf.erase(body->key);
        return true;
    });

    dynamicRoots.clear();
    for (Wanted& w : wanted) {
        PhysicsBody*& body = bodyOf[w.key];
        if (!body) {
            bodies.push_back(std::make_unique<PhysicsBody>(nextBodyId++, w.kind, w.key));
            body = bodies.back().get();
        }
        body->object = w.object;
        body->rigidbody = w.rigidbody;
        if (body->entries != w.entries) {
            body->entries = std::move(w.entries);
            for (ColliderEntry* e : body->entries) e->moved = true;
        }
        if (body->kind == Kind::Dynamic) dynamicRoots[body->object] = body;
    }
    topologyDirty = false;
}

void PhysicsWorld::Impl::SyncBody(PhysicsBody& body, int stepsLeft, const Vector3& gravity) {
    bool moved = !body.inWorld;
    for (ColliderEntry* e : body.entries) {
        moved = moved || e->moved;
        e->moved = false;
    }
    if (moved) {
        const Transform& t = body.object->transform();
        const Vector3 position = t.position();
        const Quaternion rotation = t.rotation();
        const btTransform pose = ToBt(position, rotation);
        auto parts = body.MeasureParts();
        const bool fresh = !body.inWorld;
        if (fresh || parts != body.parts) {
            btTransform at = pose;
            btVector3 linear(0, 0, 0), angular(0, 0, 0);
            if (!fresh) {
                at = body.CollisionObject()->getWorldTransform();
                if (btRigidBody* rigid = body.Rigid()) {
                    linear = rigid->getLinearVelocity();
                    angular = rigid->getAngularVelocity();
                }
            }
            RemoveFromWorld(body);
            body.Build(std::move(parts), at);
            if (body.kind == Kind::Dynamic) {
                body.ApplyMass(std::max(std::fabs(body.rigidbody->mass), kMinMass));
                body.Rigid()->setLinearVelocity(fresh ? ToBt(body.rigidbody->Velocity()) : linear);
                body.Rigid()->setAngularVelocity(fresh ? ToBt(body.rigidbody->AngularVelocity()) : angular);
            }
            AddToWorld(body);
            if (fresh) {
                body.previousPosition = body.currentPosition = position;
                body.previousRotation = body.currentRotation = rotation;
                body.rootStamp = t.ChangeStamp();
            }
        }
        if (body.kind == Kind::Dynamic) {
            if (!Near(position, body.currentPosition) || !Near(rotation, body.currentRotation)) {
                btRigidBody* rigid = body.Rigid();
                rigid->setWorldTransform(pose);
                rigid->setInterpolationWorldTransform(pose);
                rigid->activate(true);
                body.previousPosition = body.currentPosition = position;
                body.previousRotation = body.currentRotation = rotation;
            }
            body.rootStamp = t.ChangeStamp();
        } else {
            body.target = pose;
        }
    }
    body.RefreshSurfaces();
    if (body.kind == Kind::Dynamic) {
        SyncDynamic(body, gravity);
    } else {
        FollowTarget(body, stepsLeft);
    }
}

void PhysicsWorld::Impl::SyncDynamic(PhysicsBody& body, const Vector3& gravity) {
    btRigidBody& rigid = *body.Rigid();
    Rigidbody& rb = *body.rigidbody;
    const float mass = std::max(std::fabs(rb.mass), kMinMass);
    if (mass != body.appliedMass) {
        body.ApplyMass(mass);
        rigid.activate(true);
    }
    rigid.setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    rigid.setDamping(DampingOf(rb.drag), DampingOf(rb.angularDrag));
    if (rb.velocitySet_) {
        rigid.setLinearVelocity(ToBt(rb.velocity_));
        rigid.activate(true);
        rb.velocitySet_ = false;
    }
    if (rb.angularVelocitySet_) {
        rigid.setAngularVelocity(ToBt(rb.angularVelocity_));
        rigid.activate(true);
        rb.angularVelocitySet_ = false;
    }
    if (rb.force_ != Vector3{}) {
        rigid.applyCentralForce(ToBt(rb.force_));
        rigid.activate(true);
        rb.force_ = {};
    }
    body.linearBeforeStep = rigid.getLinearVelocity();
    body.angularBeforeStep = rigid.getAngularVelocity();
}

// A body moved through its transform covers the way to its new pose evenly over the steps left in this frame;
// Bullet gives it the velocity of that motion, which is what pushes the dynamic bodies it meets.
void PhysicsWorld::Impl::FollowTarget(PhysicsBody& body, int stepsLeft) {
    if (body.rigidbody) {
        body.rigidbody->velocitySet_ = false;
        body.rigidbody->angularVelocitySet_ = false;
        body.rigidbody->force_ = {};
    }
    btCollisionObject& object = *body.CollisionObject();
    const btTransform& now = object.getWorldTransform();
    if (now == body.target) return;
    btTransform next = body.target;
    if (body.kind != Kind::Trigger && stepsLeft > 1) {
        const btScalar f = 1.0f / static_cast<btScalar>(stepsLeft);
        next.setOrigin(now.getOrigin().lerp(body.target.getOrigin(), f));
        next.setRotation(now.getRotation().slerp(body.target.getRotation(), f));
    }
    object.setWorldTransform(next);
    object.activate(true);
}

void PhysicsWorld::Impl::AddToWorld(PhysicsBody& body) {
    if (body.inWorld) return;
    using Filter = btBroadphaseProxy::CollisionFilterGroups;
    int group = Filter::DefaultFilter;
    int mask = Filter::AllFilter;
    switch (body.kind) {
        case Kind::Dynamic: break;
        case Kind::Kinematic:
            group = Filter::KinematicFilter;
            mask = Filter::DefaultFilter | Filter::SensorTrigger;
            break;
        case Kind::Static:
            group = Filter::StaticFilter;
            mask = Filter::DefaultFilter;
            break;
        case Kind::Trigger:
            group = Filter::SensorTrigger;
            mask = Filter::DefaultFilter | Filter::KinematicFilter;
            break;
    }
    if (btRigidBody* rigid = body.Rigid()) {
        world.addRigidBody(rigid, group, mask);
    } else {
        world.addCollisionObject(body.CollisionObject(), group, mask);
    }
    body.inWorld = true;
    ++bodiesInWorld;
}

void PhysicsWorld::Impl::RemoveFromWorld(PhysicsBody& body) {
    if (!body.inWorld) return;
    if (btRigidBody* rigid = body.Rigid()) {
        world.removeRigidBody(rigid);
    } else {
        world.removeCollisionObject(body.CollisionObject());
    }
    body.inWorld = false;
    --bodiesInWorld;
}

// [SECTION] One step

void PhysicsWorld::Impl::Step(int stepsLeft, const Vector3& gravity) {
    Poll();
    if (topologyDirty) Regroup();
    for (auto& body : bodies) SyncBody(*body, stepsLeft, gravity);
    world.stepSimulation(Time::kFixedDeltaTime, 0);
    ++steps;
    WriteBack();
    Gather();
    Deliver();
}

void PhysicsWorld::Impl::WriteBack() {
    for (auto& body : bodies) {
        if (!body->inWorld || !body->rigidbody) continue;
        const btRigidBody& rigid = *body->Rigid();
        body->rigidbody->velocity_ = FromBt(rigid.getLinearVelocity());
        body->rigidbody->angularVelocity_ = FromBt(rigid.getAngularVelocity());
        if (body->kind != Kind::Dynamic) continue;
        body->previousPosition = body->currentPosition;
        body->previousRotation = body->currentRotation;
        if (!rigid.isActive()) continue;
        const btTransform& pose = rigid.getWorldTransform();
        const Vector3 position = FromBt(pose.getOrigin());
        const Quaternion rotation = FromBt(pose.getRotation());
        if (position == body->currentPosition && rotation == body->currentRotation) continue;
        body->currentPosition = position;
        body->currentRotation = rotation;
        Transform& t = body->object->transform();
        t.SetPosition(position);
        t.SetRotation(rotation);
        body->rootStamp = t.ChangeStamp();
        for (ColliderEntry* e : body->entries) e->seenStamp = e->collider->transform().ChangeStamp();
    }
}

// [SECTION] Reports

void PhysicsWorld::Impl::Gather() {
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
        const bool was = touching.count(key) > 0;
        bool close = was;
        for (int p = 0; p < points && !close; ++p) close = manifold.getContactPoint(p).getDistance() < kTouchDistance;
        if (!close) continue;
        now.insert(key);
        if (!was) Report(*a, *b, manifold);
    }
    touching.swap(now);
}

namespace {

btVector3 VelocityAt(const PhysicsBody& body, const btVector3& point) {
    const btRigidBody* rigid = body.Rigid();
    if (!rigid) return {0, 0, 0};
    const bool dynamic = body.kind == Kind::Dynamic;
    const btVector3 linear = dynamic ? body.linearBeforeStep : rigid->getLinearVelocity();
    const btVector3 angular = dynamic ? body.angularBeforeStep : rigid->getAngularVelocity();
    return linear + angular.cross(point - rigid->getCenterOfMassPosition());
}

}  // namespace

void PhysicsWorld::Impl::Report(const PhysicsBody& a, const PhysicsBody& b, const btPersistentManifold& manifold) {
    const btManifoldPoint& first = manifold.getContactPoint(0);
    Collider* colliderA = a.ColliderAt(first.m_index0);
    Collider* colliderB = b.ColliderAt(first.m_index1);
    if (!colliderA || !colliderB) return;
    if (a.kind == Kind::Trigger || b.kind == Kind::Trigger) {
        if (a.kind == b.kind) return;
        const bool aIsTrigger = a.kind == Kind::Trigger;
        PendingReport r;
        r.trigger = true;
        r.receiver = &(aIsTrigger ? colliderA : colliderB)->gameObject();
        r.other = aIsTrigger ? colliderB : colliderA;
        reports.push_back(std::move(r));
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
        PendingReport r;
        r.receiver = self.object;
        if (&own->gameObject() != self.object) r.alsoReceiver = &own->gameObject();
        r.collision.relativeVelocity = relative;
        r.collision.contacts = contacts;
        if (flip) {
            for (ContactPoint& c : r.collision.contacts) c.normal = -c.normal;
        }
        r.collision.collider = hit;
        r.collision.gameObject = other.object;
        reports.push_back(std::move(r));
    };
    // Bullet's normal points from B towards A.
    add(a, colliderA, b, colliderB, velocityBRelativeToA, false);
    add(b, colliderB, a, colliderA, -velocityBRelativeToA, true);
}

void PhysicsWorld::Impl::Deliver() {
    std::vector<PendingReport> list;
    list.swap(reports);
    for (const PendingReport& r : list) {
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

// [SECTION] Public face

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    if (g_current == this) g_current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    assert(g_current && "no physics world");
    return *g_current;
}

bool PhysicsWorld::HasCurrent() { return g_current != nullptr; }

void PhysicsWorld::SetCurrent(PhysicsWorld* world) { g_current = world; }

void PhysicsWorld::Simulate(float gameDeltaTime) {
    const double dt = Time::kFixedDeltaTime;
    if (gameDeltaTime > 0.0f) impl_->accumulator += gameDeltaTime;
    int steps = 0;
    while (impl_->accumulator >= dt && steps < kMaxStepsPerFrame) {
        impl_->accumulator -= dt;
        ++steps;
    }
    if (impl_->accumulator >= dt) impl_->accumulator = std::fmod(impl_->accumulator, dt);
    for (int i = 0; i < steps; ++i) impl_->Step(steps - i, gravity);
}

float PhysicsWorld::InterpolationAlpha() const {
    return static_cast<float>(impl_->accumulator / Time::kFixedDeltaTime);
}

bool PhysicsWorld::InterpolatedPose(const GameObject& object, Vector3& position, Quaternion& rotation) const {
    if (impl_->dynamicRoots.empty()) return false;
    for (const GameObject* at = &object; at; at = at->parent()) {
        const auto it = impl_->dynamicRoots.find(at);
        if (it == impl_->dynamicRoots.end()) continue;
        const PhysicsBody& body = *it->second;
        const Transform& root = at->transform();
        // Moved by code since the last step: the transform is newer than either step.
        if (!body.inWorld || root.ChangeStamp() != body.rootStamp) return false;
        const float alpha = InterpolationAlpha();
        const Vector3 p = Vector3::Lerp(body.previousPosition, body.currentPosition, alpha);
        const Quaternion q = Quaternion::Lerp(body.previousRotation, body.currentRotation, alpha);
        if (at == &object) {
            position = p;
            rotation = q;
            return true;
        }
        const Quaternion inverse = root.rotation().Inverse();
        const Transform& t = object.transform();
        position = p + q * (inverse * (t.position() - root.position()));
        rotation = (q * (inverse * t.rotation())).Normalized();
        return true;
    }
    return false;
}

long long PhysicsWorld::StepCount() const { return impl_->steps; }

int PhysicsWorld::BodyCount() const { return impl_->bodiesInWorld; }

void PhysicsWorld::Register(Collider& collider) {
    for (const auto& e : impl_->colliders) {
        if (e->collider == &collider) return;
    }
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    impl_->colliders.push_back(std::move(entry));
    impl_->topologyDirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    auto& list = impl_->colliders;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->collider == &collider; });
    if (it == list.end()) return;
    ColliderEntry* entry = it->get();
    for (auto& body : impl_->bodies) {
        std::erase(body->entries, entry);
        if (body->key == entry) {
            impl_->bodyOf.erase(body->key);
            body->key = nullptr;
            body->object = nullptr;
        }
    }
    list.erase(it);
    impl_->topologyDirty = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    impl_->rigidbodyOf.emplace(&body.gameObject(), &body);
    impl_->topologyDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
    const auto it = impl_->rigidbodyOf.find(&rb.gameObject());
    if (it != impl_->rigidbodyOf.end() && it->second == &rb) impl_->rigidbodyOf.erase(it);
    for (auto& body : impl_->bodies) {
        if (body->rigidbody != &rb) continue;
        impl_->dynamicRoots.erase(body->object);
        if (body->key) impl_->bodyOf.erase(body->key);
        body->key = nullptr;
        body->rigidbody = nullptr;
        body->object = nullptr;
    }
    impl_->topologyDirty = true;
}

}  // namespace vekt
