#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace vekt {

/// Bullet's discrete world, with continuous collision swept only against static and moved (kinematic) bodies.
/// Swept against other dynamic bodies as well, a ball in a pile that a moving wall pushes is stopped short by its
/// neighbours while the wall goes on, and the wall passes through it; the solver keeps the dynamic bodies apart.
class StaticSweepWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void integrateTransforms(btScalar timeStep) override;
};

}  // namespace vekt
