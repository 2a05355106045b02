/*
 * Builds the tree of scene objects and keeps its active flags in step. Create hands a new object
 * to its parent's child list or to the scene manager, so the caller gets a borrowed pointer.
 * Components added later pass through Attach, which sets their owner and then registers them,
 * while the Destroy functions only queue work with the scene manager. Activity flows from parent
 * to child and wakes components on the way.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace vekt {

// The transform goes straight into components_ without Attach, so no Registered call is made for
// it here. It is the first component, and transform_ merely borrows it.
GameObject::GameObject(std::string n) : name(std::move(n)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->owner_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(name));
    GameObject* raw = object.get();
    SceneManager& scenes = SceneManager::Current();
    if (parent) {
        raw->parent_ = parent;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        scenes.AddRoot(std::move(object));
    }
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    SceneManager::Current().Registered(raw);
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    const TypeInfo* info = ComponentRegistry::Instance().Find(typeName);
    if (!info || !info->create) return nullptr;
    auto component = info->create();
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

bool GameObject::IsComponentDestroyed(const Component& c) { return c.destroyed_; }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    const bool changed = now != activeInHierarchy_;
    // Stored before the recursion, because each child reads its parent's flag. Children are
    // refreshed even when nothing changed here, and components below wake before this object's
    // own.
    activeInHierarchy_ = now;
    for (auto& child : children_) child->RefreshActiveInHierarchy();
    if (changed && now) {
        for (auto& c : components_) SceneManager::Current().Awaken(c.get());
    }
}

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* at = this;
    std::size_t start = 0;
    // A trailing slash leaves start equal to the path's size, which substr accepts as an empty
    // part. Empty and "." parts stay on the same object, so "A//B/" finds what "A/B" finds.
    while (at && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty() && part != ".") {
            const GameObject* next = nullptr;
            for (const auto& child : at->children_) {
                // The first match is final: if the rest of the path fails below it, a later child
                // of the same name is not tried.
                if (child->name == part && !child->pendingDestroy_) {
                    next = child.get();
                    break;
                }
            }
            at = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::PathName() const {
    return parent_ ? parent_->PathName() + "/" + name : name;
}

void GameObject::MarkPendingDestroy() {
    // Flags the whole subtree, so a later Destroy of a descendant returns at once.
    pendingDestroy_ = true;
    for (auto& child : children_) child->MarkPendingDestroy();
}

void Destroy(GameObject* object) {
    if (!object || object->pendingDestroy_) return;
    SceneManager::Current().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    SceneManager::Current().QueueDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    SceneManager::Current().MakePersistent(object);
}

}  // namespace vekt
