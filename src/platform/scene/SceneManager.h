#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/LoadError.h"

namespace vekt {

class Component;
class GameObject;

/// Owns the live objects of the active scene and of the surviving ones, and runs their hooks.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current();
    static bool HasCurrent();
    static void SetCurrent(SceneManager* manager);

    /// Replaces the active scene at the end of the frame; surviving objects stay.
    static void LoadScene(const std::string& name);
    /// Replaces the active scene now; on bad data leaves an empty scene and answers the faults.
    std::vector<LoadError> LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    /// Faults of the last scene load that failed at the end of a frame.
    const std::vector<LoadError>& LoadErrors() const { return loadErrors_; }
    /// Path of a scene file by its name.
    static std::string ScenePath(const std::string& name);

    /// Top-level objects: the surviving ones first, then the active scene's.
    std::vector<GameObject*> RootObjects() const;
    /// Finds an object by path from the top level ("Canvas/Menu/Button").
    GameObject* Find(const std::string& path) const;
    std::size_t ComponentCount() const { return components_.size(); }

    /// Lifecycle passes, called by the main loop in this order.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void EndOfFrame();
    /// Calls fn for every component that gets frame work this frame.
    template <class F>
    void ForEachActive(F&& fn) const;

    /// While building, Awake waits until every object and reference of the build exists.
    void BeginBuild();
    void EndBuild();

    /// Removes now what Destroy has queued.
    void FlushDestroyed();
    /// Removes every object, surviving ones included.
    void Clear();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DontDestroyOnLoad(GameObject*);

    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    void Registered(Component* component);
    void Awaken(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void RetireTree(GameObject* object, std::vector<Component*>& retired);
    void Retire(Component* component);
    void DetachAll(const std::vector<GameObject*>& objects, std::vector<std::unique_ptr<GameObject>>& graveyard);
    void CompactLists();
    void MakePersistent(GameObject* object);

    std::vector<std::unique_ptr<GameObject>> persistentRoots_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    std::vector<Component*> updating_;      ///< Those whose Update has not been found empty.
    std::vector<Component*> lateUpdating_;  ///< Those whose LateUpdate has not been found empty.
    std::vector<Component*> pendingStart_;
    std::vector<Component*> buildAwake_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    int building_ = 0;
    bool listsDirty_ = false;
    std::string activeScene_;
    std::string pendingScene_;
    std::vector<LoadError> loadErrors_;
};

}  // namespace vekt

#include "platform/scene/Component.h"

namespace vekt {

template <class F>
void SceneManager::ForEachActive(F&& fn) const {
    for (Component* c : components_) {
        if (c && c->started_ && !c->destroyed_ && c->IsActiveAndEnabled()) fn(*c);
    }
}

}  // namespace vekt
