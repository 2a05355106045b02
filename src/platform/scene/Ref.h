#pragma once

#include <memory>
#include <type_traits>

#include "platform/scene/Object.h"

namespace vekt {

/// A weak handle to a game object or component; reads as absent once its target has been removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : control_(target ? static_cast<const Object*>(target)->Control() : nullptr) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        if (!control_ || !control_->target) return nullptr;
        return static_cast<T*>(control_->target);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { control_.reset(); }

private:
    std::shared_ptr<ObjectControl> control_;
};

}  // namespace vekt
