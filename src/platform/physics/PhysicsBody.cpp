/*
 * Measures a body's colliders into parts, then makes the Bullet shapes and the one Bullet object
 * that stand for them. Parts, shapes, compound children and entries keep one order, so a contact's
 * child index leads back to its collider. Materials are read through the entry that EntriesChanged
 * caches, so that call must follow a change of entries and come before Build.
 */
#include "platform/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace vekt {

namespace {

constexpr float kMinDimension = 1e-4f;

std::unique_ptr<btCollisionShape> MakeShape(const PhysicsBody::Part& part) {
    if (part.kind == ColliderShape::Kind::Sphere) {
        return std::make_unique<btSphereShape>(std::max(part.dims.x, kMinDimension));
    }
    const btVector3 half(std::max(part.dims.x, kMinDimension), std::max(part.dims.y, kMinDimension),
                         std::max(part.dims.z, kMinDimension));
    auto box = std::make_unique<btBoxShape>(half);
    // Bullet's default margin is too thick for the small items of a level; keep it a fraction of the shape.
    box->setMargin(std::min(kPhysicsSettings.maxBoxMargin, 0.2f * half[half.minAxis()]));
    return box;
}

float SmallestExtentOf(const std::vector<PhysicsBody::Part>& parts) {
    float smallest = 0.0f;
    for (const PhysicsBody::Part& part : parts) {
        const float e = part.kind == ColliderShape::Kind::Sphere
                            ? part.dims.x
                            : std::min(part.dims.x, std::min(part.dims.y, part.dims.z));
        if (smallest == 0.0f || e < smallest) smallest = e;
    }
    // An empty list ends here too. The result stays above zero because Bullet takes a zero motion
    // threshold as continuous detection switched off.
    return std::max(smallest, kMinDimension);
}

// In a unit quaternion x, y and z near zero mean no turn, whether w is 1 or -1, so w needs no
// test.
bool IsOrigin(const PhysicsBody::Part& part) {
    const float eps = 1e-6f;
    return part.position.SqrMagnitude() < eps * eps && std::fabs(part.rotation.x) < eps &&
           std::fabs(part.rotation.y) < eps && std::fabs(part.rotation.z) < eps;
}

}  // namespace

PhysicsBody::PhysicsBody(int id_, Kind kind_, const void* key_) : id(id_), kind(kind_), key(key_) {}

PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::MeasureParts(std::vector<Part>& out) const {
    out.clear();
    const Transform& root = object->transform();
    const Vector3 rootPosition = root.position();
    const Quaternion rootInverse = root.rotation().Inverse();
    for (const ColliderEntry* entry : entries) {
        const Collider& c = *entry->collider;
        const Transform& t = c.transform();
        const Vector3 scale = t.lossyScale();
        const Vector3 absScale{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
        const ColliderShape shape = c.Shape();
        Part part;
        part.kind = shape.kind;
        if (shape.kind == ColliderShape::Kind::Sphere) {
            // Bullet's sphere has one radius, so the largest axis decides: radius 0.5 under scale
            // (1, 2, -3) gives 1.5.
            const float s = std::max(absScale.x, std::max(absScale.y, absScale.z));
            part.dims = {std::fabs(shape.extents.x) * s, 0, 0};
        } else {
            part.dims = Vector3::Scale(shape.extents, absScale) * 0.5f;
            part.dims = {std::fabs(part.dims.x), std::fabs(part.dims.y), std::fabs(part.dims.z)};
        }
        // The signed scale moves the centre to the other side on a mirrored axis. A child's
        // collider goes through world space instead, which takes in the scales between it and the
        // root.
        if (&t == &root) {
            part.position = Vector3::Scale(scale, c.center);
        } else {
            part.position = rootInverse * (t.TransformPoint(c.center) - rootPosition);
            part.rotation = (rootInverse * t.rotation()).Normalized();
        }
        out.push_back(part);
    }
}

void PhysicsBody::Build(const std::vector<Part>& newParts, const btTransform& pose) {
    parts = newParts;
    smallestExtent_ = SmallestExtentOf(parts);
    // Users go before what they use: the Bullet object points at its shape and the compound at its
    // children, and neither owns them.
    rigid_ = nullptr;
    object_.reset();
    compound_.reset();
    shapes_.clear();
    for (const Part& part : parts) {
        shapes_.push_back(MakeShape(part));
        shapes_.back()->setUserPointer(this);
        // RefreshSurfaces skips the first shape when its material equals appliedSurface, so the
        // shape must really hold the defaults that field is reset to.
        SurfaceValues{}.WriteTo(*shapes_.back());
    }
    appliedSurface = {};
    btCollisionShape* shape = nullptr;
    if (parts.size() == 1 && IsOrigin(parts[0])) {
        shape = shapes_[0].get();
    } else {
        compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            compound_->addChildShape(bullet::ToBt(parts[i].position, parts[i].rotation), shapes_[i].get());
        }
        shape = compound_.get();
    }
    RefreshSurfaces();

    if (kind == Kind::Trigger) {
        object_ = std::make_unique<btCollisionObject>();
        object_->setCollisionShape(shape);
        object_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet skips a pair when both sides sleep; a trigger that stays awake still meets a
        // sleeping body.
        object_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Bullet treats zero mass as static, so a dynamic body cannot move until ApplyMass has
        // given it one.
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
        auto body = std::make_unique<btRigidBody>(info);
        int flags = body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        if (kind == Kind::Dynamic) {
            // Without this flag, adding the body to the world would overwrite its gravity with the
            // world's.
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setSleepingThresholds(kPhysicsSettings.linearSleepSpeed, kPhysicsSettings.angularSleepSpeed);
        } else {
            // Static bodies get this flag too, so one whose transform moves can push others with
            // its speed.
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        body->setCollisionFlags(flags);
        object_ = std::move(body);
        appliedMass = -1.0f;
        gravityApplied = false;
        appliedDrag = appliedAngularDrag = -1.0f;
    }
    rigid_ = btRigidBody::upcast(object_.get());
    object_->setWorldTransform(pose);
    // Bullet works out a kinematic body's velocity from the change between these two transforms;
    // left at identity, this one would make the first step see a leap.
    object_->setInterpolationWorldTransform(pose);
    object_->setUserPointer(this);
    // The contact reports look at every touching pair each step; the id beside the pointer spares a visit here.
    object_->setUserIndex(id);
    // A compound meets another body through one manifold per child; the reports look at those as pairs.
    object_->setUserIndex2(compound_ ? 1 : 0);
    if (kind == Kind::Dynamic) {
        const float extent = SmallestExtent();
        Rigid()->setCcdMotionThreshold(extent * kPhysicsSettings.ccdMotionFraction);
        Rigid()->setCcdSweptSphereRadius(extent * kPhysicsSettings.ccdSweptFraction);
    }
}

void PhysicsBody::ApplyMass(float mass) {
    btRigidBody* body = Rigid();
    btVector3 inertia(0, 0, 0);
    body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    // A compound's inertia is that of its bounding box; one offset sphere or box is better served by its own.
    if (compound_ && shapes_.size() == 1) shapes_[0]->calculateLocalInertia(mass, inertia);
    body->setMassProps(mass, inertia);
    gravityApplied = false;  // Bullet keeps gravity as a force, worked out from the mass
    // setMassProps changes only the local inertia; the world-space tensor that the solver reads
    // has to follow.
    body->updateInertiaTensor();
    appliedMass = mass;
}

void PhysicsBody::RefreshSurfaces() {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& material = EntryAt(i)->collider->material;
        const SurfaceValues surface = material ? SurfaceValues{material->friction, material->bounciness} : SurfaceValues{};
        if (i == 0 && surface == appliedSurface) continue;
        if (i >= shapes_.size()) return;
        if (i > 0 && SurfaceValues::Of(*shapes_[i]) == surface) continue;
        if (i == 0) appliedSurface = surface;
        surface.WriteTo(*shapes_[i]);
    }
}

// Index 0 and those out of range give the first collider, or null without entries. With three
// entries, 2 gives the third, while -1 and 3 give the first.
Collider* PhysicsBody::ColliderAt(int childIndex) const {
    if (childIndex <= 0 || childIndex >= static_cast<int>(entries.size())) return firstCollider_;
    return entries[static_cast<std::size_t>(childIndex)]->collider;
}

// Refreshes both cached pointers; left stale, they could outlast the entry or collider they name.
void PhysicsBody::EntriesChanged() {
    firstEntry_ = entries.empty() ? nullptr : entries.front();
    firstCollider_ = firstEntry_ ? firstEntry_->collider : nullptr;
}

}  // namespace vekt
