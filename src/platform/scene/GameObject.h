#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/ComponentTypeIndex.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace vekt {

class Component;
class Transform;
class SceneManager;

/// The component as a T, or null, as a dynamic_cast answers. That answer depends on the component's class
/// alone, so it is found by a cast once per class and T, and from then on by the class's number: lookups by
/// type run every frame, and a cast compares the names of the classes it passes.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T>) {
        // Of a final type only the exact class matches.
        return ComponentTypeIndex::OfComponent(*component) == ComponentTypeIndex::Of<T>()
                   ? static_cast<T*>(component)
                   : nullptr;
    } else {
        static std::vector<signed char> known;  // by class number: -1 not yet asked, else whether it is a T
        const auto index = static_cast<std::size_t>(ComponentTypeIndex::OfComponent(*component));
        if (index >= known.size()) known.resize(index + 1, -1);
        if (known[index] < 0) known[index] = dynamic_cast<T*>(component) != nullptr;
        if (!known[index]) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component);
        }
    }
}

/// A scene object: a name, an active flag, a transform, children and components.
class GameObject : public Object {
public:
    /// Creates an object at the top level of the active scene, or under parent.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    ~GameObject() override;

    std::string name;

    Transform& transform() const { return *transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Set once Destroy has been called; the object lives on until the end of the frame.
    bool IsPendingDestroy() const { return pendingDestroy_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// Finds a descendant by a path of names separated by "/".
    GameObject* Find(const std::string& path) const;
    /// Path of names from the top level, for messages.
    std::string PathName() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get()); t && !IsComponentDestroyed(*c)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get()); t && !IsComponentDestroyed(*c)) out.push_back(t);
        }
        for (const auto& child : children_) child->GetComponentsInChildren<T>(out);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Adds a component of a registered type by name; nullptr for an unknown name.
    Component* AddComponentByName(const std::string& typeName);

private:
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend class SceneManager;
    friend class SceneBuilder;
    friend class Transform;
    explicit GameObject(std::string n);
    void Attach(std::unique_ptr<Component> component);
    static bool IsComponentDestroyed(const Component& c);
    void RefreshActiveInHierarchy();
    void MarkPendingDestroy();

    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    bool detaching_ = false;       ///< Being taken out of its parent's list or the top level, in the removal sweep.
    bool sweepChildren_ = false;   ///< Some child is detaching: sweep the list once.
    bool persistent_ = false;
};

/// Removes the object and everything under it at the end of the frame.
void Destroy(GameObject* object);
/// Removes one component at the end of the frame.
void Destroy(Component* component);
/// Keeps a top-level object alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace vekt
