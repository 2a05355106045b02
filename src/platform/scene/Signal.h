#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/scene/Object.h"

namespace vekt {

/// A list of listeners called in the order they were added, scene-bound ones first.
/// A listener tied to an object is skipped once that object has been removed.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    /// Adds a code listener; the id removes it again.
    ListenerId AddListener(Listener fn) { return Add(code_, std::move(fn), nullptr); }
    /// Adds a code listener that lives no longer than owner.
    ListenerId AddListener(const Object& owner, Listener fn) { return Add(code_, std::move(fn), owner.Control()); }
    void RemoveListener(ListenerId id) {
        std::erase_if(code_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes the listeners added by code; the scene-bound ones stay.
    void RemoveAllListeners() { code_.clear(); }
    /// Adds a listener bound with the scene, tied to its target.
    void AddSceneListener(Listener fn, std::shared_ptr<ObjectControl> target) {
        Add(scene_, std::move(fn), std::move(target));
    }
    std::size_t SceneListenerCount() const { return scene_.size(); }
    std::size_t CodeListenerCount() const { return code_.size(); }

    /// Calls a copy of the list, so listeners may change it or remove their own objects meanwhile.
    void Invoke(Args... args) const {
        if (scene_.empty() && code_.empty()) return;
        std::vector<Entry> calls;
        calls.reserve(scene_.size() + code_.size());
        calls.insert(calls.end(), scene_.begin(), scene_.end());
        calls.insert(calls.end(), code_.begin(), code_.end());
        for (const Entry& e : calls) {
            if (e.owner && !e.owner->target) continue;
            e.fn(args...);
        }
    }

private:
    struct Entry {
        Listener fn;
        std::shared_ptr<ObjectControl> owner;
        ListenerId id;
    };
    ListenerId Add(std::vector<Entry>& list, Listener fn, std::shared_ptr<ObjectControl> owner) {
        const ListenerId id = nextId_++;
        list.push_back(Entry{std::move(fn), std::move(owner), id});
        return id;
    }

    std::vector<Entry> scene_;
    std::vector<Entry> code_;
    ListenerId nextId_ = 1;
};

using SingleFloatEvent = Signal<float>;
using SingleBoolEvent = Signal<bool>;
using SingleIntEvent = Signal<int>;
using SingleVector2Event = Signal<Vector2>;

}  // namespace vekt
