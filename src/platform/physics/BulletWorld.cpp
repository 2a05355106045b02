#include "platform/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/StaticSweepWorld.h"

namespace vekt {

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<bt32BitAxisSweep3>(btVector3(-2000, -2000, -2000), btVector3(2000, 2000, 2000))),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<StaticSweepWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                configuration_.get())) {
    world_->setGravity(btVector3(0, 0, 0));
    world_->getSolverInfo().m_numIterations = kPhysicsSettings.solverIterations;
    btContactSolverInfo& solver = world_->getSolverInfo();
    solver.m_restitutionVelocityThreshold = kPhysicsSettings.restitutionThreshold;
    // Sleeping bodies keep their bounds; the moved ones wake themselves.
    world_->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

}  // namespace vekt
