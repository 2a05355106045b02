/*
 * Stores placement relative to the parent and derives world values by walking up the parents. Each
 * change takes a new number from one shared counter, and the highest number along the chain tells
 * whether a derived matrix or rotation is still good. World setters convert into the parent's
 * space and then go through the local setters, which keeps the numbers right.
 */
#include "platform/scene/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace vekt {

namespace {
unsigned long long g_stamp = 0;
}

void Transform::Touched() { stamp_ = ++g_stamp; }

// With an own stamp of 3 and a parent's of 5 this gives 5; when the object then moves, the new
// number is above both and the result changes.
unsigned long long Transform::ChangeStamp() const {
    unsigned long long s = stamp_;
    for (const Transform* p = parent(); p; p = p->parent()) s = std::max(s, p->stamp_);
    return s;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touched();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.Normalized();
    Touched();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touched();
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Matrix4 Transform::LocalToWorld() const {
    const unsigned long long stamp = ChangeStamp();
    if (stamp != localToWorldStamp_) {
        const Matrix4 local = MakeTrs(localPosition_, localRotation_, localScale_);
        const Transform* p = parent();
        // The parent's matrix stands on the left, so the local placement applies first: under an
        // unrotated parent at x 10 with scale 2, a local x of 3 lands at 16.
        localToWorld_ = p ? p->LocalToWorld() * local : local;
        localToWorldStamp_ = stamp;
    }
    return localToWorld_;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    if (!p) return localRotation_;
    const unsigned long long stamp = ChangeStamp();
    if (stamp != rotationStamp_) {
        rotation_ = (p->rotation() * localRotation_).Normalized();
        rotationStamp_ = stamp;
    }
    return rotation_;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    const Transform* par = parent();
    // The world rotation is the parent's times the local one, so the parent's is undone from the
    // left.
    SetLocalRotation(par ? par->rotation().Inverse() * q : q);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return vekt::TransformPoint(LocalToWorld(), local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return vekt::TransformPoint(glm::inverse(LocalToWorld()), world);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
    SetRotation(Quaternion::LookRotation(worldTarget - position(), up));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    GameObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (self.parent_ == target) return;
    for (GameObject* a = target; a; a = a->parent_) {
        if (a == &self) return;  // would make a cycle
    }
    // Read before the links change, since these values are derived through the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    // Holds the object between the two lists; erasing its old entry would otherwise free it.
    std::unique_ptr<GameObject> owned;
    SceneManager& scenes = SceneManager::Current();
    if (GameObject* old = self.parent_) {
        auto it = std::find_if(old->children_.begin(), old->children_.end(),
                               [&](const auto& c) { return c.get() == &self; });
        owned = std::move(*it);
        old->children_.erase(it);
    } else {
        owned = scenes.TakeRoot(&self);
    }
    self.parent_ = target;
    if (target) {
        target->children_.push_back(std::move(owned));
    } else {
        // AddRoot files it under the active scene, so a child taken from a surviving parent goes
        // with that scene at the next load.
        scenes.AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = target ? target->transform().lossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 becomes 3; an axis the parent flattens to 0
        // gets 0 instead of a division by zero.
        SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0});
    } else {
        // The local values stay but the world ones may not. If the object's own stamp were the
        // highest under both parents, ChangeStamp would not change and the old matrix would be
        // reused.
        Touched();
    }
    self.RefreshActiveInHierarchy();
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(const std::string& path) const {
    GameObject* found = gameObject().Find(path);
    return found && found != &gameObject() ? &found->transform() : nullptr;
}

}  // namespace vekt
