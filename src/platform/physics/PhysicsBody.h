#pragma once

#include <bit>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;

namespace vekt {

class GameObject;
class PhysicsBody;
class Rigidbody;

/// What the world keeps of one registered collider between steps.
struct ColliderEntry {
    Collider* collider = nullptr;
    /// Its object and transform, which stay the collider's for its life: a step reads all three, and with them
    /// at hand they can be asked for together.
    const GameObject* object = nullptr;
    const Transform* transform = nullptr;
    unsigned long long seenStamp = 0;  ///< Change stamp of its transform when the world last looked.
    bool active = false;
    bool trigger = false;
    bool moved = true;
    Rigidbody* owner = nullptr;  ///< The nearest Rigidbody at or above it at the last regrouping.
    PhysicsBody* body = nullptr;  ///< The body it was made part of at the last regrouping.
    ColliderShape shape;  ///< Settings seen last, to notice changes made from code.
    Vector3 center{};
};

/// Surface values a Bullet shape carries for the contact callback, in its two user indices: the narrow phase has
/// just read the shape, so the callback finds them at hand.
struct SurfaceValues {
    float friction = 0.6f;
    float bounciness = 0.0f;

    static SurfaceValues Of(const btCollisionShape& shape) {
        return {std::bit_cast<float>(shape.getUserIndex()), std::bit_cast<float>(shape.getUserIndex2())};
    }
    void WriteTo(btCollisionShape& shape) const {
        shape.setUserIndex(std::bit_cast<int>(friction));
        shape.setUserIndex2(std::bit_cast<int>(bounciness));
    }
    bool operator==(const SurfaceValues&) const = default;
};

/// One object in the Bullet world: a body made of the colliders of one Rigidbody, a single collider that
/// follows its transform, or a trigger volume. Owned by the physics world, which adds and removes it.
/// A pile of balls has thousands of bodies, and each cache line of theirs a step visits is a miss: what a step
/// reads of every body comes first, in three lines.
class alignas(64) PhysicsBody {
public:
    enum class Kind { Dynamic, Kinematic, Static, Trigger };

    /// One collider's shape, in world units, placed relative to the body's object (position and rotation only).
    struct Part {
        ColliderShape::Kind kind = ColliderShape::Kind::Box;
        Vector3 dims{};  ///< Sphere: radius in x. Box: half extents.
        Vector3 position{};
        Quaternion rotation{};
        bool operator==(const Part&) const = default;
    };

    PhysicsBody(int id, Kind kind, const void* key);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // Before Bullet's step a step reads the first two lines, after it the first and the third: the members are
    // in that order, public and private as they fall.
    const int id;             ///< Creation order; orders contact pairs.
    Kind kind;
    bool inWorld = false;
    bool gravityApplied = false;
    // What the Bullet body was last given, so that a step sets only what changed.
    float appliedMass = -1.0f;
    GameObject* object = nullptr;
    Rigidbody* rigidbody = nullptr;
    unsigned long long rootStamp = 0;  ///< Change stamp of the object's transform after the world last placed it.

private:
    btRigidBody* rigid_ = nullptr;  ///< The Bullet object as a rigid body, kept: asking Bullet reads it.
    ColliderEntry* firstEntry_ = nullptr;
    std::unique_ptr<btCollisionObject> object_;

public:
    std::vector<ColliderEntry*> entries;
    float appliedDrag = -1.0f, appliedAngularDrag = -1.0f;
    SurfaceValues appliedSurface;  ///< What the first shape carries: the shape is a miss away.
    btVector3 appliedGravity{0, 0, 0};

    alignas(64) Vector3 previousPosition{};
    Vector3 currentPosition{};
    Quaternion previousRotation{}, currentRotation{};

private:
    Collider* firstCollider_ = nullptr;  ///< Read for every contact that begins; the entries are a miss away.
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::unique_ptr<btCompoundShape> compound_;
    float smallestExtent_ = 0.0f;  ///< Of the parts, worked out as they are made: each step asks while a surface moves.

public:
    /// The parts of the current colliders, measured from the transforms, into a list whose room is kept.
    void MeasureParts(std::vector<Part>& out) const;
    /// Makes the Bullet object for the parts at the given pose; the world takes the old one out first.
    void Build(const std::vector<Part>& newParts, const btTransform& pose);
    /// Copies the colliders' materials into the shapes; the shapes' user pointer is their body.
    void RefreshSurfaces();
    /// The collider behind a contact's child index.
    Collider* ColliderAt(int childIndex) const;
    /// To be called whenever entries changes.
    void EntriesChanged();
    /// entries[i], the first kept beside the body: most bodies are one collider, and the list is a miss away.
    ColliderEntry* EntryAt(std::size_t i) const { return i == 0 ? firstEntry_ : entries[i]; }

    btCollisionObject* CollisionObject() const { return object_.get(); }
    /// Null for a trigger volume.
    btRigidBody* Rigid() const { return rigid_; }
    /// Smallest half size of any part, for continuous collision detection.
    float SmallestExtent() const { return smallestExtent_; }
    /// Sets the mass of a dynamic body, with the inertia of its shape.
    void ApplyMass(float mass);

    /// Velocities before the substep being run, from the second substep of a step on; before the first they are
    /// the Rigidbody's own.
    btVector3 linearBeforeSubstep{0, 0, 0};
    btVector3 angularBeforeSubstep{0, 0, 0};

    const void* key;  ///< The Rigidbody or ColliderEntry it stands for; null once that is gone.
    std::vector<Part> parts;
    // A body moved through its transform: the pose it had when the transform last changed and the new one, with
    // their game-clock times; each step places it on the line between them at the step's time.
    btTransform sampleFrom = btTransform::getIdentity();
    btTransform sampleTo = btTransform::getIdentity();
    double sampleFromTime = 0.0;
    double sampleToTime = 0.0;
    btTransform stepFrom = btTransform::getIdentity();  ///< Pose at the start of the step being run.
    btTransform stepTo = btTransform::getIdentity();    ///< Pose at its end.
    bool stepMoves = false;
};

}  // namespace vekt
