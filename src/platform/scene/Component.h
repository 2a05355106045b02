#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "platform/scene/ComponentTypeIndex.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace vekt {

class GameObject;
class Transform;
class Collider;
struct Collision;

/// Behaviour attached to a game object. The scene calls the hooks; see the main loop for their order.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    /// The registered type name, as scene files name it.
    const std::string& TypeName() const;
    /// The number ComponentTypeIndex gives this component's own class.
    int TypeIndex() const {
        if (typeIndex_ < 0) typeIndex_ = ComponentTypeIndex::Of(typeid(*this));
        return typeIndex_;
    }

    bool enabled = true;  ///< A disabled component gets no frame work.
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void Start() {}
    /// The hooks that do nothing note it, and the scene stops calling them: idle components cost no frame work.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnDestroy() {}

    /// Runs the routine at once up to its first wait; it ends early when this component is removed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    /// Calls fn after delay seconds of game clock, then every period seconds.
    RoutineHandle InvokeRepeating(std::function<void()> fn, float delay, float period);

    template <class T>
    T* GetComponent() const;

private:
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend class GameObject;
    friend class SceneManager;
    GameObject* owner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
    mutable int typeIndex_ = -1;  ///< Read on first use: a constructor does not know the final class yet.
};

}  // namespace vekt

#include "platform/scene/GameObject.h"

namespace vekt {

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace vekt
