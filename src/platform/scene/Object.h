#pragma once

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
    virtual ~Object() { control_->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectControl>& Control() const { return control_; }

private:
    std::shared_ptr<ObjectControl> control_;
};

}  // namespace vekt
