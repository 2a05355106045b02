#include "platform/physics/PhysicsWorld.h"

#include "platform/time/Time.h"

namespace vekt {

namespace {
PhysicsWorld* g_current = nullptr;
}

struct PhysicsWorld::Impl {
    float accumulator = 0.0f;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() {
    if (g_current == this) g_current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return g_current; }
void PhysicsWorld::SetCurrent(PhysicsWorld* world) { g_current = world; }

void PhysicsWorld::Simulate(float gameDeltaTime) {
    impl_->accumulator += gameDeltaTime;
    while (impl_->accumulator >= Time::kFixedDeltaTime) impl_->accumulator -= Time::kFixedDeltaTime;
}

float PhysicsWorld::InterpolationAlpha() const { return impl_->accumulator / Time::kFixedDeltaTime; }

}  // namespace vekt
