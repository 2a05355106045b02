#pragma once

#include <cstdint>
#include <memory>

namespace vekt {

class Object;

/// Shared by an object and every handle to it; the target is cleared when the object is removed.
struct ObjectControl {
    Object* target = nullptr;
};

/// Base of game objects and components: anything a Ref can point to.
class Object {
public:
    Object() : control_(std::make_shared<ObjectControl>(ObjectControl{this})) {}
    virtual ~Object() {
        control_->target = nullptr;
        ++removed_;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectControl>& Control() const { return control_; }
    /// How many objects this process has removed: a holder of many handles need not look at them while it stands.
    static std::uint64_t RemovedCount() { return removed_; }

private:
    std::shared_ptr<ObjectControl> control_;
    inline static std::uint64_t removed_ = 0;
};

}  // namespace vekt
