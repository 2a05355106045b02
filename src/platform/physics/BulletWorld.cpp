#include "platform/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/StaticSweepWorld.h"

namespace vekt {

namespace {

// Sweep and prune costs about half of Bullet's default tree when a pile of balls moves together. It needs
// bounds and a most number of bodies: a level is tens of units across and holds a few thousand bodies, and
// what leaves it falls into the collector (past the bounds, bodies would pile up on the border).
constexpr btScalar kReach = 2000;
constexpr unsigned int kMaxBodies = 1u << 16;

// Bullet wakes a body that a moved surface touches, but the rest of its pile only in the step after; woken here
// before the step, the whole pile wakes with the first one.
void WakeWhatMovedSurfacesTouch(btDynamicsWorld* world, btScalar) {
    btDispatcher& dispatcher = *world->getDispatcher();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const btCollisionObject* a = manifold.getBody0();
        const btCollisionObject* b = manifold.getBody1();
        if (a->isActive() == b->isActive()) continue;
        const btCollisionObject* mover = a->isActive() ? a : b;
        btCollisionObject* sleeper = const_cast<btCollisionObject*>(a->isActive() ? b : a);
        if (mover->isKinematicObject() && !sleeper->isStaticOrKinematicObject()) sleeper->activate();
    }
}

}  // namespace

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<ContactDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<bt32BitAxisSweep3>(btVector3(-kReach, -kReach, -kReach),
                                                      btVector3(kReach, kReach, kReach), kMaxBodies)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<StaticSweepWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                configuration_.get())) {
    world_->setGravity(btVector3(0, 0, 0));
    world_->getSolverInfo().m_numIterations = kPhysicsSettings.solverIterations;
    btContactSolverInfo& solver = world_->getSolverInfo();
    solver.m_restitutionVelocityThreshold = kPhysicsSettings.restitutionThreshold;
    // Bullet keeps this one for the whole process.
    gDeactivationTime = kPhysicsSettings.sleepDelay;
    world_->setInternalTickCallback(WakeWhatMovedSurfacesTouch, nullptr, true);
    // Sleeping bodies keep their bounds; the moved ones wake themselves.
    world_->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

}  // namespace vekt
