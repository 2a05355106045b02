/*
 * Builds a box of kinematic walls, a detector volume and a pile of unit-mass balls directly on
 * Bullet, and steps them at the fixed time step. The constructor picks one of two worlds and sets
 * up bodies to match; after that the code works through one world pointer. Step slides the walls
 * from the last offset to the new one and keeps that offset, which the count of balls outside then
 * uses.
 */
#include "BareBox.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletWorld.h"
#include "platform/physics/ClosedBoxScene.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/time/Time.h"

namespace vekt {

namespace {

btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }

// The game's way of mixing two surfaces: the mean of both, for friction and for bounciness.
bool MeanOfSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                    const btCollisionObjectWrapper* b, int, int) {
    // Bullet has already filled in its own mix, the product of both values, when this runs.
    // Frictions of 0.4 and 0.8 give 0.6 here instead of 0.32. It runs only for pairs where a body
    // carries the custom material flag.
    point.m_combinedFriction = 0.5f * (a->getCollisionObject()->getFriction() + b->getCollisionObject()->getFriction());
    point.m_combinedRestitution =
        0.5f * (a->getCollisionObject()->getRestitution() + b->getCollisionObject()->getRestitution());
    point.m_combinedRollingFriction = kPhysicsSettings.rollingFriction;
    point.m_combinedSpinningFriction = kPhysicsSettings.rollingFriction;
    return true;
}

}  // namespace

// Member order matters: members are destroyed in reverse, so bodies go before their shapes, and
// the plain world before the solver, broadphase and dispatcher it points to.
struct BareBox::Impl {
    // Bullet's defaults: the parts every Bullet example puts together.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<BulletWorld> tuned;
    btDiscreteDynamicsWorld* world = nullptr;
    std::unique_ptr<btDiscreteDynamicsWorld> plain;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> walls;
    std::vector<btTransform> wallRest;
    std::vector<btRigidBody*> balls;
    std::unique_ptr<btCollisionObject> detector;
    bool game = true;
    Vector3 offset{};

    ~Impl() {
        // The world outlives the bodies during member destruction, so they are taken out here
        // while both still exist.
        for (auto& o : objects) world->removeCollisionObject(o.get());
        if (detector) world->removeCollisionObject(detector.get());
    }
};

BareBox::BareBox(int balls, Settings settings) : impl_(std::make_unique<Impl>()) {
    Impl& w = *impl_;
    w.game = settings == Settings::Game;
    if (w.game) {
        w.tuned = std::make_unique<BulletWorld>();
        w.world = &w.tuned->World();
    } else {
        w.plain = std::make_unique<btDiscreteDynamicsWorld>(&w.dispatcher, &w.broadphase, &w.solver, &w.configuration);
        w.world = w.plain.get();
    }
    const PhysicsSettings& s = kPhysicsSettings;
    w.world->setGravity({0, -9.81f, 0});
    using Filter = btBroadphaseProxy::CollisionFilterGroups;

    for (const closed_box::Slab& slab : closed_box::Slabs()) {
        const btVector3 half = Bt(slab.ColliderSize()) * 0.5f;
        auto shape = std::make_unique<btBoxShape>(half);
        // The margin is at most a fifth of the thinnest half extent: a slab with half extents 2,
        // 0.1 and 2 gets 0.02, or maxBoxMargin if that is smaller.
        if (w.game) shape->setMargin(std::min(s.maxBoxMargin, 0.2f * half[half.minAxis()]));
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape.get());
        info.m_friction = closed_box::kWoodFriction;
        info.m_restitution = closed_box::kWoodBounciness;
        auto wall = std::make_unique<btRigidBody>(info);
        int flags = wall->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT;
        if (w.game) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        wall->setCollisionFlags(flags);
        btTransform pose(btQuaternion::getIdentity(), Bt(slab.center + slab.ColliderCenter()));
        wall->setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the gap between these two transforms.
        // Left at identity, the first step would see the wall rush in from the origin.
        wall->setInterpolationWorldTransform(pose);
        w.world->addRigidBody(wall.get(), Filter::StaticFilter, Filter::DefaultFilter);
        w.walls.push_back(wall.get());
        w.wallRest.push_back(pose);
        w.shapes.push_back(std::move(shape));
        w.objects.push_back(std::move(wall));
    }

    auto detectorShape = std::make_unique<btBoxShape>(Bt(closed_box::kDetectorSize) * 0.5f);
    w.detector = std::make_unique<btCollisionObject>();
    w.detector->setCollisionShape(detectorShape.get());
    w.detector->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    w.detector->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(closed_box::kDetectorCenter)));
    // Two objects pair only if each one's mask accepts the other's group. The detector therefore
    // meets the balls but not the walls, which are in the static group, and without contact
    // response it pushes nothing.
    w.world->addCollisionObject(w.detector.get(), Filter::SensorTrigger, Filter::DefaultFilter | Filter::KinematicFilter);
    w.shapes.push_back(std::move(detectorShape));

    const float r = closed_box::kBallRadius;
    // One shape serves all balls, so its inertia is worked out once, for the same mass of 1 that
    // each body is given.
    auto sphere = std::make_unique<btSphereShape>(r);
    btVector3 inertia(0, 0, 0);
    sphere->calculateLocalInertia(1.0f, inertia);
    for (int i = 0; i < balls; ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, sphere.get(), inertia);
        info.m_friction = closed_box::kRubberFriction;
        info.m_restitution = closed_box::kRubberBounciness;
        auto ball = std::make_unique<btRigidBody>(info);
        ball->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(closed_box::BallStart(i))));
        if (w.game) {
            ball->setCollisionFlags(ball->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
            ball->setSleepingThresholds(s.linearSleepSpeed, s.angularSleepSpeed);
            // A ball that moves further than this in one step is swept along its path with the
            // smaller sphere set below, so that it does not skip through a wall between two poses.
            ball->setCcdMotionThreshold(r * s.ccdMotionFraction);
            ball->setCcdSweptSphereRadius(r * s.ccdSweptFraction);
            // A Rigidbody's default angular drag of 0.05 per second.
            ball->setDamping(0.0f, 1.0f - std::exp(-0.05f));
        }
        w.world->addRigidBody(ball.get());
        w.balls.push_back(ball.get());
        w.objects.push_back(std::move(ball));
    }
    w.shapes.push_back(std::move(sphere));
}

BareBox::~BareBox() = default;

void BareBox::Step(Vector3 bodyOffset) {
    Impl& w = *impl_;
    const btScalar dt = Time::kFixedDeltaTime;
    const btVector3 from = Bt(w.offset), to = Bt(bodyOffset);
    w.offset = bodyOffset;
    const bool moves = !(from == to);
    // The game's callback and sleep delay are process-wide in Bullet; borrow them for this world's step only.
    ContactAddedCallback previous = gContactAddedCallback;
    const btScalar previousDelay = gDeactivationTime;
    if (w.game) gContactAddedCallback = MeanOfSurfaces;
    gDeactivationTime = w.game ? kPhysicsSettings.sleepDelay : btScalar(2);  // Bullet's default
    int substeps = 1;
    if (w.game && moves) {
        const float travel = kPhysicsSettings.surfaceTravelFraction * closed_box::kBallRadius;
        // Enough substeps that the walls move at most one travel length in each, up to the cap. A
        // move of 2.5 travel lengths rounds up to 3 substeps, with the walls at one third, two
        // thirds and the full way.
        substeps = std::clamp(static_cast<int>(std::ceil((to - from).length() / travel)), 1,
                              kPhysicsSettings.maxSubsteps);
    }
    for (int i = 1; i <= substeps; ++i) {
        if (moves) {
            const btVector3 at = from.lerp(to, static_cast<btScalar>(i) / static_cast<btScalar>(substeps));
            for (std::size_t k = 0; k < w.walls.size(); ++k) {
                // Starts from the rest pose each time, so rounding errors do not add up over many
                // steps.
                btTransform pose = w.wallRest[k];
                pose.setOrigin(pose.getOrigin() + at);
                w.walls[k]->setWorldTransform(pose);
                // Without the forced flag Bullet ignores the call for kinematic bodies, and a wall
                // left asleep would get no velocity from its move.
                w.walls[k]->activate(true);
            }
        }
        if (w.game) {
            // Zero as the substep limit makes Bullet take the given time as one step of that
            // length, so the shares add up to dt.
            w.world->stepSimulation(dt / static_cast<btScalar>(substeps), 0);
        } else {
            w.world->stepSimulation(dt, 1, dt);
        }
    }
    // As the game does: a still wall sleeps, or it would keep waking what rests on it.
    if (w.game && !moves) {
        // This comes after the simulation, so in the first still step the walls are awake and
        // Bullet brings their velocity down to zero before they sleep.
        for (btRigidBody* wall : w.walls) {
            if (wall->isActive()) wall->setActivationState(ISLAND_SLEEPING);
        }
    }
    gContactAddedCallback = previous;
    gDeactivationTime = previousDelay;
}

// A ball that is only waiting for its sleep delay to run out still counts as awake.
int BareBox::AwakeBalls() const {
    return static_cast<int>(
        std::count_if(impl_->balls.begin(), impl_->balls.end(), [](const btRigidBody* b) { return b->isActive(); }));
}

int BareBox::BallsOutside() const {
    const Vector3 offset = impl_->offset;
    return static_cast<int>(std::count_if(impl_->balls.begin(), impl_->balls.end(), [&](const btRigidBody* b) {
        const btVector3& p = b->getWorldTransform().getOrigin();
        return !closed_box::Inside({p.x(), p.y(), p.z()}, offset);
    }));
}

float BareBox::TopSpeed() const {
    float top = 0.0f;
    for (const btRigidBody* b : impl_->balls) top = std::max(top, b->getLinearVelocity().length());
    return top;
}

}  // namespace vekt
