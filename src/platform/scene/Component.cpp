/*
 * Connects a component to its owning object, the type registry and the routine scheduler. Routines
 * are started in the component's name, which is how StopAllRoutines finds them, and
 * InvokeRepeating is one such routine around a loop. The owner must be set before the transform or
 * the active state is asked for.
 */
#include "platform/scene/Component.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"

namespace vekt {

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::TypeName() const {
    static const std::string unknown = "Component";
    const TypeInfo* info = ComponentRegistry::Instance().TypeOf(*this);
    return info ? info->name : unknown;
}

bool Component::IsActiveAndEnabled() const { return enabled && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Current().Start(std::move(routine), *this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) RoutineScheduler::Current().Stop(handle);
}

void Component::StopAllRoutines() { RoutineScheduler::Current().StopAllOf(*this); }

namespace {
// The callback is taken by value so that the coroutine's frame owns it after InvokeRepeating has
// returned.
Routine Repeat(std::function<void()> fn, float delay, float period) {
    double next = Time::GameTimeExact() + delay;
    for (;;) {
        co_await UntilGameTime{next};
        fn();
        // A period of 0 would spin within one frame: it becomes once a frame instead.
        if (period > 0.0f) {
            // Counts from the planned time, not the actual one, so late frames add no drift: delay
            // 1 and period 0.5 plan 1, 1.5 and 2 after the start.
            next += period;
        } else {
            co_await NextFrame{};
            next = Time::GameTimeExact();
        }
    }
}
}  // namespace

RoutineHandle Component::InvokeRepeating(std::function<void()> fn, float delay, float period) {
    return StartRoutine(Repeat(std::move(fn), delay, period));
}

}  // namespace vekt
