/*
 * Keeps the trees of live objects in two root lists, one for the active scene and one for those
 * that outlive it, and drives their components through life. A component enters through
 * Registered, is awoken at once or when the outermost build ends, waits in pendingStart_ for
 * RunStart, and then joins the update passes. Destruction is queued for FlushDestroyed, which runs
 * the hooks, detaches the objects, cleans the raw pointer lists and only then frees memory.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Folders.h"
#include "platform/time/Time.h"

namespace vekt {

namespace {
SceneManager* g_current = nullptr;
}

SceneManager::SceneManager() = default;

SceneManager::~SceneManager() {
    // OnDestroy hooks run inside Clear and may ask for Current(), so this manager stands in as the
    // current one meanwhile. If it already was, null is left behind instead of a dangling pointer.
    SceneManager* previous = g_current;
    g_current = this;
    Clear();
    g_current = previous == this ? nullptr : previous;
}

SceneManager& SceneManager::Current() {
    assert(g_current && "no scene manager installed");
    return *g_current;
}

bool SceneManager::HasCurrent() { return g_current != nullptr; }

void SceneManager::SetCurrent(SceneManager* manager) { g_current = manager; }

void SceneManager::LoadScene(const std::string& name) { Current().pendingScene_ = name; }

std::string SceneManager::ScenePath(const std::string& name) { return "scenes/" + name + ".json"; }

std::vector<LoadError> SceneManager::LoadSceneNow(const std::string& name) {
    // Destruction already queued is settled first, then the remaining roots of the scene go;
    // persistentRoots_ is left alone.
    FlushDestroyed();
    for (auto& root : roots_) QueueDestroy(root.get());
    FlushDestroyed();
    activeScene_ = name;
    Time::ResetLevelTime();
    return SceneBuilder::BuildSceneFile(ScenePath(name));
}

std::vector<GameObject*> SceneManager::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : persistentRoots_) out.push_back(r.get());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

// For "Canvas/Menu/Button" the roots are matched against "Canvas", and the match searches for
// "Menu/Button". Roots may share a name: when one lacks the rest of the path, the next is tried.
GameObject* SceneManager::Find(const std::string& path) const {
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (GameObject* root : RootObjects()) {
        if (root->name != head || root->IsPendingDestroy()) continue;
        if (slash == std::string::npos) return root;
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void SceneManager::AddRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

// Hands ownership to the caller, who must store it or the object is freed. Null means it is in
// neither root list.
std::unique_ptr<GameObject> SceneManager::TakeRoot(GameObject* object) {
    for (auto* list : {&roots_, &persistentRoots_}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& r) { return r.get() == object; });
        if (it != list->end()) {
            auto owned = std::move(*it);
            list->erase(it);
            return owned;
        }
    }
    return nullptr;
}

void SceneManager::MakePersistent(GameObject* object) {
    while (object->parent()) object = object->parent();
    if (object->persistent_) return;
    auto owned = TakeRoot(object);
    if (!owned) return;
    object->persistent_ = true;
    persistentRoots_.push_back(std::move(owned));
}

void SceneManager::Registered(Component* component) {
    // It joins both update lists untested; the passes notice when updates_ or lateUpdates_ has
    // turned false, and CompactLists then drops it.
    components_.push_back(component);
    updating_.push_back(component);
    lateUpdating_.push_back(component);
    if (building_ > 0) {
        buildAwake_.push_back(component);
    } else {
        Awaken(component);
    }
}

void SceneManager::Awaken(Component* component) {
    if (building_ > 0 || component->awoken_ || component->destroyed_) return;
    if (component == &component->gameObject().transform()) return;
    if (!component->gameObject().activeInHierarchy() || component->gameObject().IsPendingDestroy()) return;
    // Marked and queued before the hook runs, so that a nested call for the same component returns
    // early instead of running Awake twice.
    component->awoken_ = true;
    pendingStart_.push_back(component);
    component->Awake();
}

void SceneManager::BeginBuild() { ++building_; }

void SceneManager::EndBuild() {
    assert(building_ > 0);
    // Builds nest: with two open, the first EndBuild brings the count to 1 and returns, and the
    // second reaches 0 and awakens what both gathered.
    if (--building_ > 0) return;
    std::vector<Component*> built;
    // Swapped out first because an Awake may open a build of its own, which fills buildAwake_
    // again.
    built.swap(buildAwake_);
    for (Component* c : built) Awaken(c);
}

void SceneManager::RunStart() {
    std::vector<Component*> pending;
    pending.swap(pendingStart_);
    std::vector<Component*> waiting;
    for (Component* c : pending) {
        if (c->destroyed_ || c->started_) continue;
        if (!c->IsActiveAndEnabled()) {
            // Still inactive, so it stays ahead of newer ones and is looked at again in the next
            // RunStart.
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    // Components created by a Start wait for the next frame.
    waiting.insert(waiting.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(waiting);
}

void SceneManager::RunUpdate() {
    // The count is fixed up front, so components added by an Update are not visited in this pass.
    // Indexing still works when push_back moves the storage, where an iterator would not.
    const std::size_t count = updating_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updating_[i];
        if (!c->started_ || c->destroyed_ || !c->IsActiveAndEnabled()) continue;
        c->Update();
        // Erasing here would shift the entries still to be visited, so the lists are only flagged
        // for CompactLists.
        if (!c->updates_) listsDirty_ = true;
    }
}

void SceneManager::RunLateUpdate() {
    const std::size_t count = lateUpdating_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = lateUpdating_[i];
        if (!c->started_ || c->destroyed_ || !c->IsActiveAndEnabled()) continue;
        c->LateUpdate();
        if (!c->lateUpdates_) listsDirty_ = true;
    }
}

void SceneManager::EndOfFrame() {
    FlushDestroyed();
    if (!pendingScene_.empty()) {
        const std::string name = std::move(pendingScene_);
        // Cleared before the load, so that a LoadScene called by an Awake of the new scene is kept
        // for the end of the next frame.
        pendingScene_.clear();
        loadErrors_ = LoadSceneNow(name);
        for (const auto& e : loadErrors_) Log::Error("vekt: %s\n", e.ToString().c_str());
    }
}

void SceneManager::QueueDestroy(GameObject* object) {
    object->MarkPendingDestroy();
    destroyQueue_.push_back(object);
}

void SceneManager::QueueDestroy(Component* component) {
    if (component == &component->gameObject().transform()) return;
    componentDestroyQueue_.push_back(component);
}

void SceneManager::Retire(Component* component) {
    if (component->destroyed_) return;
    // Set before the hook so that OnDestroy cannot run twice; a component that never had Awake
    // gets no OnDestroy.
    component->destroyed_ = true;
    listsDirty_ = true;
    if (component->awoken_) component->OnDestroy();
}

void SceneManager::RetireTree(GameObject* object, std::vector<Component*>& retired) {
    for (auto& c : object->components_) {
        if (!c->destroyed_) {
            Retire(c.get());
            retired.push_back(c.get());
        }
    }
    for (auto& child : object->children_) RetireTree(child.get(), retired);
}

void SceneManager::FlushDestroyed() {
    // Removed objects and components are held here until the function ends, because CompactLists
    // still reads destroyed_ through the raw pointers. The components, declared last, are freed
    // before the objects.
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<std::unique_ptr<Component>> removedComponents;
    // An OnDestroy hook may queue more, so batches are taken until both queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        for (Component* c : components) {
            if (c->destroyed_) continue;
            Retire(c);
            auto& list = c->owner_->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                removedComponents.push_back(std::move(*it));
                list.erase(it);
            }
        }
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        DetachAll(objects, graveyard);
    }
    CompactLists();
}

void SceneManager::DetachAll(const std::vector<GameObject*>& objects,
                             std::vector<std::unique_ptr<GameObject>>& graveyard) {
    // One sweep per list that loses anything, so removing many siblings costs their number, not its square.
    std::vector<GameObject*> parents;
    std::vector<Component*> retired;
    bool roots = false;
    for (GameObject* object : objects) {
        if (object->detaching_) continue;
        RetireTree(object, retired);
        object->detaching_ = true;
        if (GameObject* parent = object->parent_) {
            // The flag lists a parent once, however many of its children go.
            if (!parent->sweepChildren_) parents.push_back(parent);
            parent->sweepChildren_ = true;
        } else {
            roots = true;
        }
    }
    const auto sweep = [&graveyard](std::vector<std::unique_ptr<GameObject>>& list) {
        std::erase_if(list, [&graveyard](std::unique_ptr<GameObject>& o) {
            if (!o->detaching_) return false;
            // Moving instead of freeing keeps the pointers in parents valid even when a parent was
            // itself swept out earlier.
            graveyard.push_back(std::move(o));
            return true;
        });
    };
    for (GameObject* parent : parents) {
        parent->sweepChildren_ = false;
        sweep(parent->children_);
    }
    if (roots) {
        sweep(roots_);
        sweep(persistentRoots_);
    }
}

void SceneManager::CompactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    const auto gone = [](Component* c) { return c->destroyed_; };
    std::erase_if(components_, gone);
    std::erase_if(updating_, [](Component* c) { return c->destroyed_ || !c->updates_; });
    std::erase_if(lateUpdating_, [](Component* c) { return c->destroyed_ || !c->lateUpdates_; });
    std::erase_if(pendingStart_, gone);
    std::erase_if(buildAwake_, gone);
}

void SceneManager::Clear() {
    for (auto& root : roots_) QueueDestroy(root.get());
    for (auto& root : persistentRoots_) QueueDestroy(root.get());
    FlushDestroyed();
}

}  // namespace vekt
