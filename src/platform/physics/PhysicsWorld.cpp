/*
 * Runs a Bullet world in fixed steps and keeps it in step with scene objects. Registered colliders
 * are grouped into bodies: those under one Rigidbody share a body, while triggers and colliders
 * without a Rigidbody get their own. Simulate turns frame time into steps; a step polls the scene
 * for changes, regroups if needed, carries the changes into Bullet, simulates, writes poses back
 * and delivers reports. That order matters, because polling sets the flags that the later stages
 * consume. Change stamps tell a pose written by a step from a move made by code.
 */
#include "platform/physics/PhysicsWorld.h"

// [SECTION] Keeping the bodies in step with the scene: registration, regrouping, placing and moving bodies
// [SECTION] One step: substeps for fast moved surfaces, writing poses back, reports
// [SECTION] Public face

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/ContactReports.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace vekt {

using bullet::FromBt;
using bullet::ToBt;
using Kind = PhysicsBody::Kind;

namespace {

// Not owned: whoever sets it keeps the world alive, and the world's destructor clears it if it
// still points there.
PhysicsWorld* g_current = nullptr;

// Bullet treats a mass of zero as immovable, so a dynamic body gets at least this much: a mass of
// 0 becomes 0.0001, and a mass of -2 counts as 2.
constexpr float kMinMass = 1e-4f;

// The entry itself is fetched this far ahead and what it points to at half the distance, since its
// pointers can be read only once it has arrived.
constexpr std::size_t kPollAhead = 16;  // colliders
constexpr std::size_t kWriteAhead = 16;  // bodies

// Runs inside Bullet's narrow phase: it only mixes numbers, no game code.
bool CombineSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                     const btCollisionObjectWrapper* b, int, int) {
    const btCollisionShape& shapeA = *a->getCollisionShape();
    const btCollisionShape& shapeB = *b->getCollisionShape();
    // Shapes of the game's bodies have their body as user pointer and carry a surface.
    const SurfaceValues sa = shapeA.getUserPointer() ? SurfaceValues::Of(shapeA) : SurfaceValues{};
    const SurfaceValues sb = shapeB.getUserPointer() ? SurfaceValues::Of(shapeB) : SurfaceValues{};
    // The mean of both surfaces replaces Bullet's default product: frictions of 0.4 and 0.8 give
    // 0.6 here, not 0.32. A shape without a user pointer takes part with the default surface.
    point.m_combinedFriction = 0.5f * (sa.friction + sb.friction);
    point.m_combinedRestitution = 0.5f * (sa.bounciness + sb.bounciness);
    point.m_combinedRollingFriction = kPhysicsSettings.rollingFriction;
    point.m_combinedSpinningFriction = kPhysicsSettings.rollingFriction;
    return true;
}

// Bullet keeps (1 - d)^dt of the velocity each step; this d keeps e^(-drag dt), drag per second.
btScalar DampingOf(float drag) { return drag <= 0.0f ? 0.0f : 1.0f - std::exp(-drag); }

// Compares squared lengths, so positions count as equal when less than a millionth of a unit
// apart.
bool Near(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 1e-12f; }
// The absolute value is needed because q and -q are the same rotation. The limit lets through a
// turn of roughly a thousandth of a radian.
bool Near(const Quaternion& a, const Quaternion& b) { return std::fabs(Quaternion::Dot(a, b)) > 1.0f - 1e-7f; }

}  // namespace

struct PhysicsWorld::Impl {
    // Declared before the bodies and so destroyed after them; Renew swaps it for a new one while
    // the bodies live on.
    std::unique_ptr<BulletWorld> bullet = std::make_unique<BulletWorld>();

    std::vector<std::unique_ptr<ColliderEntry>> colliders;  ///< In registration order.
    std::unordered_map<const GameObject*, Rigidbody*> rigidbodyOf;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;  ///< In creation order, which fixes the order of all work.
    // Keyed by the Rigidbody for dynamic and kinematic bodies, and by the ColliderEntry for static
    // ones and triggers.
    std::unordered_map<const void*, PhysicsBody*> bodyOf;
    // Lets InterpolatedPose find the body from an object or one of its parents.
    std::unordered_map<const GameObject*, const PhysicsBody*> dynamicRoots;
    // Plain pointers into bodies, filled again by each Regroup, which is also the place where
    // bodies are destroyed before the world itself goes.
    std::vector<PhysicsBody*> transformDriven;  ///< The bodies that are not dynamic, in creation order.
    ContactReports reports;
    std::vector<PhysicsBody::Part> measuredParts;  ///< Room for measuring a moved body, kept between steps.
    // Set by registering, unregistering and Poll; the next step then regroups before it touches
    // the bodies.
    bool topologyDirty = true;
    // Game seconds gathered but not yet simulated; Simulate leaves less than one step in it.
    double accumulator = 0.0;
    double clock = 0.0;        ///< Game clock as the world has been told it.
    double stepEndTime = 0.0;  ///< Game-clock time the step being run reaches.
    long long steps = 0;
    int nextBodyId = 1;
    int bodiesInWorld = 0;
    int bodiesAdded = 0;  ///< Ever, to notice a step that brings a body in.

    Impl() {
        // This is one variable for the whole process, shared by all Bullet worlds in it. Bullet
        // calls it only for contacts where at least one object carries the custom material
        // callback flag.
        gContactAddedCallback = CombineSurfaces;
        bullet->Dispatcher().ReportTo(&reports);
    }
    ~Impl() {
        // Nothing is left to wake, and looking for it would make clearing a world quadratic.
        for (auto& body : bodies) RemoveFromWorld(*body, false);
        // Members go in reverse order, so the reports die before the Bullet world; its dispatcher
        // must not keep pointing at them.
        bullet->Dispatcher().ReportTo(nullptr);
    }

    void Step(const Vector3& gravity);
    // Only notes changes, in the entries' moved flags and in topologyDirty; Regroup and SyncBody
    // act on them.
    void Poll();
    void Regroup();
    Rigidbody* NearestRigidbody(const GameObject& object) const;
    void SyncBody(PhysicsBody& body, const Vector3& gravity);
    void SyncDynamic(PhysicsBody& body, const Vector3& gravity);
    /// Plans the step's motion of a body moved through its transform; answers how far its surface travels.
    float PlanMotion(PhysicsBody& body);
    int SubstepsFor(float largestMotion) const;
    void AddToWorld(PhysicsBody& body);
    void RemoveFromWorld(PhysicsBody& body, bool wakeTouching = true);
    void WriteBack();
    bool AnyAwake() const;
};

// [SECTION] Keeping the bodies in step with the scene

void PhysicsWorld::Impl::Poll() {
    // Each collider, its object and its transform lie apart: a miss each, asked for a few entries ahead.
    const std::size_t count = colliders.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kPollAhead < count) __builtin_prefetch(colliders[i + kPollAhead].get());
        if (i + kPollAhead / 2 < count) {
            const ColliderEntry& ahead = *colliders[i + kPollAhead / 2];
            __builtin_prefetch(ahead.collider);
            __builtin_prefetch(ahead.object);
            __builtin_prefetch(ahead.transform);
        }
        const auto& entry = colliders[i];
        Collider& c = *entry->collider;
        const GameObject& object = *entry->object;
        // An object waiting to be destroyed already counts as inactive, so its collider leaves the
        // world at the next step.
        const bool active = c.enabled && object.activeInHierarchy() && !object.IsPendingDestroy();
        if (active != entry->active || c.isTrigger != entry->trigger) {
            entry->active = active;
            entry->trigger = c.isTrigger;
            entry->moved = true;
            topologyDirty = true;
        }
        // An inactive collider keeps its last seen stamp and shape, so whatever changes meanwhile
        // is noticed once it is active again.
        if (!active) continue;
        const unsigned long long stamp = entry->transform->ChangeStamp();
        if (stamp != entry->seenStamp) {
            entry->seenStamp = stamp;
            // The pose a step wrote to a dynamic body's object is no move; the body's stamp tells it.
            const PhysicsBody* body = entry->body;
            if (!body || body->kind != Kind::Dynamic || stamp != body->rootStamp) {
                entry->moved = true;
                // A new stamp may also mean a new parent, and with it another body.
                if (!topologyDirty && NearestRigidbody(object) != entry->owner) topologyDirty = true;
            }
        }
        // Shape and centre are compared by value with the last seen ones, so a change to them is
        // found even when the transform's stamp stays the same.
        const ColliderShape shape = c.Shape();
        if (shape.kind != entry->shape.kind || shape.extents != entry->shape.extents || c.center != entry->center) {
            entry->shape = shape;
            entry->center = c.center;
            entry->moved = true;
        }
    }
    // A body's kind is compared with the live flag here; on a difference, Regroup replaces the
    // body with one of the new kind.
    for (const auto& body : bodies) {
        if (body->rigidbody && (body->rigidbody->isKinematic != (body->kind == Kind::Kinematic))) topologyDirty = true;
    }
}

// Searches the object first and then its parents upwards, so the closest Rigidbody wins over one
// further up. Answers null when there is none.
Rigidbody* PhysicsWorld::Impl::NearestRigidbody(const GameObject& object) const {
    if (rigidbodyOf.empty()) return nullptr;
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (auto it = rigidbodyOf.find(at); it != rigidbodyOf.end()) return it->second;
    }
    return nullptr;
}

// Works out which bodies the active colliders call for, then brings the existing ones in line:
// those still wanted with the same kind are kept, the others dropped, and missing ones created.
// Three colliders under one Rigidbody give one body with three entries; three without give three
// static bodies. A Rigidbody without an active solid collider gets no body.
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
    // Going through the colliders in registration order gives new bodies the same order on each
    // run, unlike a walk over the hash map.
    for (auto& entry : colliders) {
        if (!entry->active) continue;
        GameObject& object = entry->collider->gameObject();
        Wanted w{entry.get(), Kind::Static, &object, nullptr, {}};
        if (entry->trigger) {
            w.kind = Kind::Trigger;
        } else if (Rigidbody* rb = NearestRigidbody(object)) {
            w = Wanted{rb, rb->isKinematic ? Kind::Kinematic : Kind::Dynamic, &rb->gameObject(), rb, {}};
        }
        // For a key already seen, emplace changes nothing and hands back the earlier index, so the
        // collider joins that group; for a new key the index is that of the element pushed next.
        auto [it, added] = wantedIndex.emplace(w.key, wanted.size());
        // A trigger has its own body but still remembers the Rigidbody above it. Poll compares
        // owner with that same search, so a null here would force a regroup whenever such a
        // trigger moved.
        entry->owner = entry->trigger ? NearestRigidbody(object) : w.rigidbody;
        if (added) wanted.push_back(std::move(w));
        wanted[it->second].entries.push_back(entry.get());
    }

    // Drops bodies whose key was cleared by Unregister, whose colliders are all inactive, or whose
    // kind changed. A Rigidbody switched to kinematic keeps its key but not its kind, so its body
    // is dropped here and created anew below.
    std::erase_if(bodies, [&](const std::unique_ptr<PhysicsBody>& body) {
        const auto it = body->key ? wantedIndex.find(body->key) : wantedIndex.end();
        if (it != wantedIndex.end() && wanted[it->second].kind == body->kind) return false;
        RemoveFromWorld(*body);
        // Without this the lookup below would find a pointer to a destroyed body.
        if (body->key) bodyOf.erase(body->key);
        return true;
    });

    dynamicRoots.clear();
    transformDriven.clear();
    // Colliders that are now inactive end up in no group and must not keep pointing at a body that
    // may be gone.
    for (auto& entry : colliders) entry->body = nullptr;
    for (Wanted& w : wanted) {
        PhysicsBody*& body = bodyOf[w.key];
        if (!body) {
            bodies.push_back(std::make_unique<PhysicsBody>(nextBodyId++, w.kind, w.key));
            body = bodies.back().get();
        }
        body->object = w.object;
        body->rigidbody = w.rigidbody;
        // The old and new lists are compared in order; a difference marks all entries moved, which
        // makes SyncBody measure the parts again.
        if (body->entries != w.entries) {
            body->entries = std::move(w.entries);
            body->EntriesChanged();
            for (ColliderEntry* e : body->entries) e->moved = true;
        }
        for (ColliderEntry* e : body->entries) e->body = body;
        if (body->kind == Kind::Dynamic) dynamicRoots[body->object] = body;
    }
    // Filled from bodies and not from wanted, so that the list follows creation order.
    for (auto& body : bodies) {
        if (body->kind != Kind::Dynamic) transformDriven.push_back(body.get());
    }
    topologyDirty = false;
}

// Carries the changes Poll noted into Bullet. A body that is new or whose parts differ is built
// again; one that merely moved is only placed. Needs body.object to be set, which Regroup sees to.
void PhysicsWorld::Impl::SyncBody(PhysicsBody& body, const Vector3& gravity) {
    bool moved = !body.inWorld;
    // The loop runs to the end even after finding a moved entry, because all the flags have to be
    // cleared for the next step.
    for (std::size_t i = 0; i < body.entries.size(); ++i) {
        ColliderEntry* e = body.EntryAt(i);
        moved = moved || e->moved;
        e->moved = false;
    }
    if (moved) {
        const Transform& t = body.object->transform();
        const Vector3 position = t.position();
        const Quaternion rotation = t.rotation();
        const btTransform pose = ToBt(position, rotation);
        body.MeasureParts(measuredParts);
        const bool fresh = !body.inWorld;
        if (fresh || measuredParts != body.parts) {
            btTransform at = pose;
            btVector3 linear(0, 0, 0), angular(0, 0, 0);
            if (!fresh) {
                // A body built again stays at its pose in Bullet and keeps its velocities, so
                // changing a collider does not stop it. If the transform moved too, the code below
                // deals with that as for any other move.
                at = body.CollisionObject()->getWorldTransform();
                if (btRigidBody* rigid = body.Rigid()) {
                    linear = rigid->getLinearVelocity();
                    angular = rigid->getAngularVelocity();
                }
            }
            // Looks up contacts by the address of the present collision object, so it has to come
            // before Build.
            RemoveFromWorld(body);
            body.Build(measuredParts, at);
            if (body.kind == Kind::Dynamic) {
                body.ApplyMass(std::max(std::fabs(body.rigidbody->mass), kMinMass));
                body.Rigid()->setLinearVelocity(fresh ? ToBt(body.rigidbody->Velocity()) : linear);
                body.Rigid()->setAngularVelocity(fresh ? ToBt(body.rigidbody->AngularVelocity()) : angular);
            }
            AddToWorld(body);
            if (fresh) {
                // Equal poses for both steps keep a new body from being drawn sliding in from
                // somewhere else.
                body.previousPosition = body.currentPosition = position;
                body.previousRotation = body.currentRotation = rotation;
                body.rootStamp = t.ChangeStamp();
            }
        }
        if (body.kind == Kind::Dynamic) {
            // Differing from the pose last written means that code moved the object, so the body
            // jumps there and keeps its velocity. When only a child collider changed, the root's
            // pose still matches and the simulated motion goes on undisturbed.
            if (!Near(position, body.currentPosition) || !Near(rotation, body.currentRotation)) {
                btRigidBody* rigid = body.Rigid();
                rigid->setWorldTransform(pose);
                // Bullet keeps a second pose for interpolation, which would otherwise still hold
                // the old place.
                rigid->setInterpolationWorldTransform(pose);
                rigid->activate(true);
                body.previousPosition = body.currentPosition = position;
                body.previousRotation = body.currentRotation = rotation;
            }
            body.rootStamp = t.ChangeStamp();
        } else {
            // The motion starts where the body stands at the beginning of this step and ends at
            // the transform's pose as of the current clock. Later steps of the same frame go on
            // along these two samples.
            body.sampleFrom = body.CollisionObject()->getWorldTransform();
            body.sampleFromTime = stepEndTime - Time::kFixedDeltaTime;
            body.sampleTo = pose;
            body.sampleToTime = clock;
        }
    }
    body.RefreshSurfaces();
    if (body.kind == Kind::Dynamic) {
        SyncDynamic(body, gravity);
    } else if (body.rigidbody) {
        // The transform alone moves a kinematic body.
        body.rigidbody->velocitySet_ = false;
        body.rigidbody->angularVelocitySet_ = false;
        body.rigidbody->force_ = {};
    }
}

// Hands the Rigidbody's fields to Bullet. Mass, gravity and drag are compared with what was last
// applied, so unchanged values neither cost a call nor wake a sleeping body.
void PhysicsWorld::Impl::SyncDynamic(PhysicsBody& body, const Vector3& gravity) {
    btRigidBody& rigid = *body.Rigid();
    Rigidbody& rb = *body.rigidbody;
    const float mass = std::max(std::fabs(rb.mass), kMinMass);
    if (mass != body.appliedMass) {
        body.ApplyMass(mass);
        rigid.activate(true);
    }
    const btVector3 pull = rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0);
    // The flag makes the first pass set gravity whatever appliedGravity happens to hold.
    if (!body.gravityApplied || pull != body.appliedGravity) {
        rigid.setGravity(pull);
        body.appliedGravity = pull;
        body.gravityApplied = true;
    }
    if (rb.drag != body.appliedDrag || rb.angularDrag != body.appliedAngularDrag) {
        rigid.setDamping(DampingOf(rb.drag), DampingOf(rb.angularDrag));
        body.appliedDrag = rb.drag;
        body.appliedAngularDrag = rb.angularDrag;
    }
    // A velocity set by code is used once. Were the flag left standing, the same value would
    // overwrite the solver's result in each step. Waking is needed because Bullet does not move a
    // sleeping body.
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
    // The force is used up by the step that reads it, so a lasting push has to be given again for
    // each step.
    if (rb.force_ != Vector3{}) {
        rigid.applyCentralForce(ToBt(rb.force_));
        rigid.activate(true);
        rb.force_ = {};
    }
}

// The transform of a moved body is read once a frame, but steps fall between frames: placing the body where the
// transform was at each step's time keeps an even motion even, and Bullet gives the body the velocity of that
// motion, which is what pushes the dynamic bodies it meets.
float PhysicsWorld::Impl::PlanMotion(PhysicsBody& body) {
    const btTransform& now = body.CollisionObject()->getWorldTransform();
    const double span = body.sampleToTime - body.sampleFromTime;
    const double along = span > 1e-9 ? (stepEndTime - body.sampleFromTime) / span : 1.0;
    // Example with steps of 0.02 s: samples at 0.00 and 0.05 and steps ending at 0.02 and 0.04
    // give 0.4 and 0.8 of the way. A step ending at 0.06 is held at 1, so the body never runs past
    // its target.
    const btScalar f = static_cast<btScalar>(std::clamp(along, 0.0, 1.0));
    btTransform next = body.sampleTo;
    // At the end of the way the sample is taken as it is. Rounding from an interpolation could
    // keep the exact comparison below from ever finding the body at rest. Triggers go straight to
    // the sample.
    if (body.kind != Kind::Trigger && f < 1.0f) {
        next.setOrigin(body.sampleFrom.getOrigin().lerp(body.sampleTo.getOrigin(), f));
        next.setRotation(body.sampleFrom.getRotation().slerp(body.sampleTo.getRotation(), f));
    }
    body.stepFrom = now;
    body.stepTo = next;
    body.stepMoves = !(now == next);
    // A trigger pushes nothing, so its motion calls for no substeps.
    if (!body.stepMoves || body.kind == Kind::Trigger) return 0.0f;
    btVector3 centre;
    btScalar radius = 0;
    body.CollisionObject()->getCollisionShape()->getBoundingSphere(centre, radius);
    const btScalar turn = now.getRotation().angleShortestPath(next.getRotation());
    // An upper bound: the shift plus the turn times the farthest distance of the shape from the
    // body's origin. A shift of 0.3 with a turn of 0.1 radians and a reach of 2 gives 0.5.
    return (next.getOrigin() - now.getOrigin()).length() + turn * (radius + centre.length());
}

// A surface may move only part of the smallest dynamic body per substep, or it could pass through it.
int PhysicsWorld::Impl::SubstepsFor(float largestMotion) const {
    if (largestMotion <= 0.0f) return 1;
    float smallest = 0.0f;
    for (const auto& body : bodies) {
        if (body->kind != Kind::Dynamic || !body->inWorld) continue;
        const float e = body->SmallestExtent();
        if (smallest == 0.0f || e < smallest) smallest = e;
    }
    // Zero means that no dynamic body was found, so there is nothing a surface could pass through.
    if (smallest == 0.0f) return 1;
    const float travel = kPhysicsSettings.surfaceTravelFraction * std::max(smallest, 0.01f);
    // With a smallest half size of 0.25 a substep covers 0.2375 units: a motion of 0.3 takes two
    // substeps, and one of 1.0 would take five but is held at three. The floor of 0.01 above keeps
    // tiny bodies from blowing up the quotient.
    const int n = static_cast<int>(std::ceil(largestMotion / travel));
    return std::clamp(n, 1, kPhysicsSettings.maxSubsteps);
}

void PhysicsWorld::Impl::AddToWorld(PhysicsBody& body) {
    if (body.inWorld) return;
    using Filter = btBroadphaseProxy::CollisionFilterGroups;
    // Bullet pairs two objects only if each one's group is in the other's mask. Dynamic bodies
    // therefore meet all kinds, triggers meet dynamic and kinematic bodies, and static and
    // kinematic bodies meet neither each other nor their own kind.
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
        bullet->World().addRigidBody(rigid, group, mask);
    } else {
        bullet->World().addCollisionObject(body.CollisionObject(), group, mask);
    }
    body.inWorld = true;
    ++bodiesInWorld;
    // Goes up for a rebuilt body as well, so Step also notices a body that was only taken out and
    // put back.
    ++bodiesAdded;
}

void PhysicsWorld::Impl::RemoveFromWorld(PhysicsBody& body, bool wakeTouching) {
    if (!body.inWorld) return;
    // Bullet leaves a sleeping body resting on a removed one hanging in the air.
    const btCollisionObject* self = body.CollisionObject();
    // Must run before the removal, which discards the contacts it searches. It goes through all
    // contacts of the world, so callers that remove everything switch it off.
    for (int i = 0; wakeTouching && i < bullet->Dispatcher().getNumManifolds(); ++i) {
        const btPersistentManifold& m = *bullet->Dispatcher().getManifoldByIndexInternal(i);
        if (m.getBody0() == self) const_cast<btCollisionObject*>(m.getBody1())->activate(true);
        if (m.getBody1() == self) const_cast<btCollisionObject*>(m.getBody0())->activate(true);
    }
    if (btRigidBody* rigid = body.Rigid()) {
        bullet->World().removeRigidBody(rigid);
    } else {
        bullet->World().removeCollisionObject(body.CollisionObject());
    }
    body.inWorld = false;
    --bodiesInWorld;
}

// [SECTION] One step

void PhysicsWorld::Impl::Step(const Vector3& gravity) {
    Poll();
    if (topologyDirty) Regroup();
    const int addedBefore = bodiesAdded;
    for (auto& body : bodies) SyncBody(*body, gravity);
    float largestMotion = 0.0f;
    // Stays true only if no body came in and no moved body changes its pose in this step; only
    // then may gathering contacts be skipped below.
    bool stillWorld = bodiesAdded == addedBefore;
    for (PhysicsBody* body : transformDriven) {
        largestMotion = std::max(largestMotion, PlanMotion(*body));
        stillWorld = stillWorld && !body->stepMoves;
    }
    const int substeps = SubstepsFor(largestMotion);
    for (int s = 1; s <= substeps; ++s) {
        const btScalar f = static_cast<btScalar>(s) / static_cast<btScalar>(substeps);
        // Velocities are taken again before the second and later substeps, because the solver has
        // changed them in between; the condition on s skips the whole loop for the first.
        for (std::size_t i = 0; s > 1 && i < bodies.size(); ++i) {
            PhysicsBody& body = *bodies[i];
            if (body.kind != Kind::Dynamic || !body.inWorld) continue;
            body.linearBeforeSubstep = body.Rigid()->getLinearVelocity();
            body.angularBeforeSubstep = body.Rigid()->getAngularVelocity();
        }
        for (PhysicsBody* body : transformDriven) {
            if (!body->stepMoves) continue;
            btTransform pose = body->stepTo;
            // The last substep uses the planned pose itself, so the body lands on it exactly and
            // PlanMotion can find it at rest later.
            if (s < substeps) {
                pose.setOrigin(body->stepFrom.getOrigin().lerp(body->stepTo.getOrigin(), f));
                pose.setRotation(body->stepFrom.getRotation().slerp(body->stepTo.getRotation(), f));
            }
            body->CollisionObject()->setWorldTransform(pose);
            body->CollisionObject()->activate(true);
        }
        // Zero as the last argument makes Bullet take the given time as a single step instead of
        // dividing it by its own clock. With three substeps a moved body covers a third of its way
        // in a third of the time, so its velocity stays the same.
        bullet->World().stepSimulation(Time::kFixedDeltaTime / static_cast<btScalar>(substeps), 0);
        // Sleeping bodies keep their contacts as they were: nothing can begin while all sleep and nothing
        // else moved or came in.
        if (stillWorld && !AnyAwake()) continue;
        reports.Gather(bullet->Dispatcher(), s);
    }
    // Bullet counts a moved body without mass as static and never puts it to sleep, and an awake one wakes
    // everything touching it each step: nothing resting on a still wall could sleep. After a step without
    // motion its velocity is zero; moving it again wakes it, and it then wakes what touches it.
    for (PhysicsBody* body : transformDriven) {
        if (body->kind == Kind::Trigger || body->stepMoves || !body->inWorld) continue;
        if (body->CollisionObject()->isActive()) body->CollisionObject()->setActivationState(ISLAND_SLEEPING);
    }
    ++steps;
    // Poses and velocities are written before the reports go out, so whatever a report sets off
    // sees the state after the step.
    WriteBack();
    reports.Deliver();
}

// Stops at the first awake body, so the full pass is paid only when all are asleep.
bool PhysicsWorld::Impl::AnyAwake() const {
    const auto& moving = bullet->World().getNonStaticRigidBodies();
    for (int i = 0; i < moving.size(); ++i) {
        if (moving[i]->isActive()) return true;
    }
    return false;
}

// Copies Bullet's results to the scene. Kinematic bodies get only their velocities back, since
// their transform is the source of their pose; static bodies and triggers have no Rigidbody and
// are passed over.
void PhysicsWorld::Impl::WriteBack() {
    // Each body reaches its Rigidbody, its Bullet body, its object and that object's transform: asked for ahead,
    // one level further the nearer the body.
    const std::size_t count = bodies.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kWriteAhead < count) __builtin_prefetch(bodies[i + kWriteAhead].get());
        if (i + kWriteAhead / 2 < count) {
            const PhysicsBody& ahead = *bodies[i + kWriteAhead / 2];
            __builtin_prefetch(ahead.rigidbody, 1);
            __builtin_prefetch(ahead.CollisionObject());
            __builtin_prefetch(ahead.object);
        }
        if (i + kWriteAhead / 4 < count) {
            const PhysicsBody& ahead = *bodies[i + kWriteAhead / 4];
            if (ahead.object) __builtin_prefetch(&ahead.object->transform(), 1);
        }
        const auto& body = bodies[i];
        if (!body->inWorld || !body->rigidbody) continue;
        const btRigidBody& rigid = *body->Rigid();
        body->rigidbody->velocity_ = FromBt(rigid.getLinearVelocity());
        body->rigidbody->angularVelocity_ = FromBt(rigid.getAngularVelocity());
        if (body->kind != Kind::Dynamic) continue;
        body->rigidbody->sleeping_ = !rigid.isActive();
        // Done before the sleep check on purpose: a body that fell asleep ends up with two equal
        // poses and is drawn standing still, not swinging between its last two.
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
        // Taken after both writes, so that Poll and InterpolatedPose recognise the pose as the
        // step's own.
        body->rootStamp = t.ChangeStamp();
    }
}

// [SECTION] Public face

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    if (g_current == this) g_current = nullptr;
}

// Needs a world to have been set; ask HasCurrent first where there may be none.
PhysicsWorld& PhysicsWorld::Current() {
    assert(g_current && "no physics world");
    return *g_current;
}

bool PhysicsWorld::HasCurrent() { return g_current != nullptr; }

void PhysicsWorld::SetCurrent(PhysicsWorld* world) { g_current = world; }

// Adds the frame's time to what was left over and runs the whole steps that fit. With steps of
// 0.02 s, a rest of 0.005 and a frame of 0.05 give two steps and leave 0.015.
void PhysicsWorld::Simulate(float gameDeltaTime) {
    const double dt = Time::kFixedDeltaTime;
    if (gameDeltaTime > 0.0f) {
        impl_->accumulator += gameDeltaTime;
        impl_->clock += gameDeltaTime;
    }
    int steps = 0;
    // Steps are counted before any is run, because the end time of each depends on their number
    // and on the final rest.
    while (impl_->accumulator >= dt && steps < kMaxStepsPerFrame) {
        impl_->accumulator -= dt;
        ++steps;
    }
    // After a very long frame the surplus whole steps are dropped and only the fraction is kept:
    // 0.07 left with steps of 0.02 becomes 0.01. The simulation falls behind instead of needing
    // ever longer frames to catch up.
    if (impl_->accumulator >= dt) impl_->accumulator = std::fmod(impl_->accumulator, dt);
    for (int i = 0; i < steps; ++i) {
        // Counts back from the clock: at 1.00 with a rest of 0.005, two steps of 0.02 end at 0.975
        // and 0.995.
        impl_->stepEndTime = impl_->clock - impl_->accumulator - (steps - 1 - i) * dt;
        impl_->Step(gravity);
    }
}

// In seconds, not as a fraction of a step; together with StepClock it gives the pair that
// SetStepPhase takes.
double PhysicsWorld::StepPhase() const { return impl_->accumulator; }

double PhysicsWorld::StepClock() const { return impl_->clock; }

// Moves the bodies into a new Bullet world, leaving behind what the old one had gathered, such as
// cached contacts. All bodies have to leave before the old world is destroyed, and they return in
// creation order.
void PhysicsWorld::Renew() {
    std::vector<PhysicsBody*> inWorld;
    for (auto& body : impl_->bodies) {
        if (!body->inWorld) continue;
        inWorld.push_back(body.get());
        impl_->RemoveFromWorld(*body, false);
    }
    impl_->bullet = std::make_unique<BulletWorld>();
    // The new dispatcher knows nothing of the reports yet; without this no contact would reach
    // them.
    impl_->bullet->Dispatcher().ReportTo(&impl_->reports);
    for (PhysicsBody* body : inWorld) impl_->AddToWorld(*body);
}

void PhysicsWorld::SetStepPhase(double gathered, double clock) {
    impl_->accumulator = gathered;
    impl_->clock = clock;
}

// The rest as a fraction of a step: 0.005 of 0.02 gives 0.25, a quarter of the way from the
// previous pose to the current one. What is drawn thus trails the simulation by up to one step.
float PhysicsWorld::InterpolationAlpha() const {
    return static_cast<float>(impl_->accumulator / Time::kFixedDeltaTime);
}

// Finds the nearest dynamic body at or above the object and gives the object's pose between the
// last two steps. On false the outputs are left untouched and the caller has to use the transform.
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
        // For a child, its offset from the root is turned into the root's own frame and set on the
        // interpolated pose. With no rotation, a root at 10 drawn at 9 puts a child at 11 to 10.
        const Quaternion inverse = root.rotation().Inverse();
        const Transform& t = object.transform();
        position = p + q * (inverse * (t.position() - root.position()));
        rotation = (q * (inverse * t.rotation())).Normalized();
        return true;
    }
    return false;
}

long long PhysicsWorld::StepCount() const { return impl_->steps; }

// Counts bodies of all kinds in the world, static ones and triggers included.
int PhysicsWorld::BodyCount() const { return impl_->bodiesInWorld; }

// Registering twice has no effect. The entry keeps plain pointers to the collider, its object and
// its transform, so the collider must be unregistered before any of them goes away.
void PhysicsWorld::Register(Collider& collider) {
    for (const auto& e : impl_->colliders) {
        if (e->collider == &collider) return;
    }
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->object = &collider.gameObject();
    entry->transform = &collider.transform();
    impl_->colliders.push_back(std::move(entry));
    impl_->topologyDirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    auto& list = impl_->colliders;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->collider == &collider; });
    if (it == list.end()) return;
    ColliderEntry* entry = it->get();
    // Bodies hold plain pointers to the entry, which have to go before the entry is destroyed
    // below. The Bullet body itself stays until the next Regroup.
    for (auto& body : impl_->bodies) {
        if (std::erase(body->entries, entry) > 0) body->EntriesChanged();
        if (body->key == entry) {
            impl_->bodyOf.erase(body->key);
            // A later entry could be allocated at the same address and be taken for this one; a
            // null key also tells Regroup to drop the body.
            body->key = nullptr;
            body->object = nullptr;
        }
    }
    list.erase(it);
    impl_->topologyDirty = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    // If the object already has a registered Rigidbody, emplace keeps the first one.
    impl_->rigidbodyOf.emplace(&body.gameObject(), &body);
    impl_->topologyDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
    const auto it = impl_->rigidbodyOf.find(&rb.gameObject());
    // The second comparison matters when another Rigidbody holds the object's place: that one must
    // stay registered.
    if (it != impl_->rigidbodyOf.end() && it->second == &rb) impl_->rigidbodyOf.erase(it);
    for (auto& body : impl_->bodies) {
        if (body->rigidbody != &rb) continue;
        // InterpolatedPose may be called before the next step, so the body leaves the lookup at
        // once. Colliders it held are grouped anew by the next Regroup, under a Rigidbody further
        // up or as static bodies.
        impl_->dynamicRoots.erase(body->object);
        if (body->key) impl_->bodyOf.erase(body->key);
        body->key = nullptr;
        body->rigidbody = nullptr;
        body->object = nullptr;
    }
    impl_->topologyDirty = true;
}

}  // namespace vekt
