/*
 * Moves each active dynamic body by one step and cuts the move short where a fast one would pass
 * through a static or kinematic surface. integrateTransforms predicts the pose, sweeps a sphere
 * along the path through StaticOnlySweep when the move is long enough, and predicts again over the
 * shorter time if something was hit.
 */
#include "platform/physics/StaticSweepWorld.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace vekt {

namespace {

// Bullet's own sweep for continuous collision, less the dynamic bodies.
class StaticOnlySweep : public btCollisionWorld::ClosestConvexResultCallback {
public:
    StaticOnlySweep(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self_(self) {}

    // The body itself is left out because the sweep starts inside it, and objects without contact
    // response because they must not stop anything. The base class then applies the group and mask
    // filter.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == self_ || !other->isStaticOrKinematicObject() || !other->hasContactResponse()) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }

    // Returning early leaves m_closestHitFraction as it was, so a surface behind can still count.
    // Falling 0.5 onto a floor gives a dot product of -0.5, a hit; sliding along it gives 0, no
    // hit.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A surface the body moves away from, or only grazes, does not stop it.
        if (result.m_hitNormalLocal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration) return 1.0f;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    btScalar allowedPenetration = 0.0f;

private:
    const btCollisionObject* self_;
};

}  // namespace

// Bullet's own integration step, with the sweep above in place of its sweep against everything.
void StaticSweepWorld::integrateTransforms(btScalar timeStep) {
    btTransform predicted;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        body->setHitFraction(1.0f);
        if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
        body->predictIntegratedTransform(timeStep, predicted);
        const btScalar squareMotion = (predicted.getOrigin() - body->getWorldTransform().getOrigin()).length2();
        const btScalar threshold = body->getCcdSquareMotionThreshold();
        // Both sides are squared lengths: a threshold of 0.04 sweeps moves longer than 0.2, and 0
        // turns the sweep off for this body.
        if (getDispatchInfo().m_useContinuous && threshold > 0 && threshold < squareMotion &&
            body->getCollisionShape()->isConvex()) {
            StaticOnlySweep sweep(body, body->getWorldTransform().getOrigin(), predicted.getOrigin());
            btSphereShape sphere(body->getCcdSweptSphereRadius());
            sweep.allowedPenetration = getDispatchInfo().m_allowedCcdPenetration;
            sweep.m_collisionFilterGroup = body->getBroadphaseProxy()->m_collisionFilterGroup;
            sweep.m_collisionFilterMask = body->getBroadphaseProxy()->m_collisionFilterMask;
            btTransform to = predicted;
            // Equal rotation at both ends makes the sweep a pure translation.
            to.setBasis(body->getWorldTransform().getBasis());
            convexSweepTest(&sphere, body->getWorldTransform(), to, sweep);
            if (sweep.hasHit() && sweep.m_closestHitFraction < 1.0f) {
                body->setHitFraction(sweep.m_closestHitFraction);
                // A hit at 0.25 of a 0.02 step predicts again over 0.005, from the same start and
                // with unchanged velocity.
                body->predictIntegratedTransform(timeStep * body->getHitFraction(), predicted);
                body->setHitFraction(0.0f);
            }
        }
        body->proceedToTransform(predicted);
    }
}

}  // namespace vekt
