#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/time/Routine.h"

namespace vekt {

/// Resumes routines whose waits are over, once per frame after Update.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Current();
    static void SetCurrent(RoutineScheduler* scheduler);

    /// Runs the routine up to its first wait; keeps it if it is not finished by then.
    RoutineHandle Start(Routine routine, const Object& owner);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Object& owner);
    bool IsRunning(RoutineHandle handle) const;
    /// Resumes every routine whose wait ended; drops those whose owner has been removed.
    void Tick();
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        Routine::Handle handle;
        std::shared_ptr<ObjectControl> owner;
        std::uint64_t id = 0;
        bool stopped = false;
        RoutineWait wait;  ///< The routine's wait, copied out of its frame so idle routines cost no visit there.
    };
    static bool IsDue(const RoutineWait& wait);
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool needsCompact_ = false;
    std::uint64_t removalsSeen_ = 0;  ///< Object::RemovedCount() when owners were last looked at.
    int ticking_ = 0;
};

}  // namespace vekt
