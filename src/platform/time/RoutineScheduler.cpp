#include "platform/time/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "platform/time/Time.h"

namespace vekt {

namespace {
RoutineScheduler* g_current = nullptr;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
    if (g_current == this) g_current = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
    assert(g_current && "no routine scheduler installed");
    return *g_current;
}

void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) { g_current = scheduler; }

RoutineHandle RoutineScheduler::Start(Routine routine, const Object& owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const std::uint64_t id = nextId_++;
    entries_.push_back(Entry{h, owner.Control(), id, false, {}});
    ++ticking_;
    h.resume();
    --ticking_;
    // The routine may have started others, so the entry is found again by id.
    auto it = std::find_if(entries_.rbegin(), entries_.rend(), [id](const Entry& e) { return e.id == id; });
    if (h.done()) {
        if (it != entries_.rend()) {
            it->stopped = true;
            needsCompact_ = true;
        }
        if (ticking_ == 0) Compact();
        return {};
    }
    if (it != entries_.rend()) it->wait = h.promise().wait;
    return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (e.id == handle.id && !e.stopped) {
            e.stopped = true;
            needsCompact_ = true;
        }
    }
    if (ticking_ == 0) Compact();
}

void RoutineScheduler::StopAllOf(const Object& owner) {
    for (auto& e : entries_) {
        if (e.owner.get() == owner.Control().get() && !e.stopped) {
            e.stopped = true;
            needsCompact_ = true;
        }
    }
    if (ticking_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

bool RoutineScheduler::IsDue(const RoutineWait& wait) {
    // Durations are floats: a wait that ends within rounding of now has ended.
    constexpr double kSlack = 1e-6;
    switch (wait.kind) {
        case RoutineWait::Kind::GameTime: return Time::GameTimeExact() + kSlack >= wait.until;
        case RoutineWait::Kind::RealTime: return Time::RealtimeExact() + kSlack >= wait.until;
        case RoutineWait::Kind::Frame: return Time::FrameCount() > wait.frame;
        case RoutineWait::Kind::None: return true;
    }
    return true;
}

void RoutineScheduler::Tick() {
    ++ticking_;
    // Owners are looked at only when something was removed since they last were; until then they all stand.
    const bool ownersMayBeGone = Object::RemovedCount() != removalsSeen_;
    removalsSeen_ = Object::RemovedCount();
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped) continue;
        const bool due = IsDue(e.wait);
        // A routine about to resume always looks: its owner may have gone during this pass.
        if ((due || ownersMayBeGone) && !e.owner->target) {
            e.stopped = true;
            needsCompact_ = true;
            continue;
        }
        if (!due) continue;
        Routine::Handle h = e.handle;
        h.resume();
        // entries_ may have grown during resume: index again.
        if (h.done()) {
            entries_[i].stopped = true;
            needsCompact_ = true;
        } else {
            entries_[i].wait = h.promise().wait;
        }
    }
    --ticking_;
    Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    std::vector<Routine::Handle> finished;
    std::erase_if(entries_, [&](Entry& e) {
        if (!e.stopped) return false;
        finished.push_back(e.handle);
        return true;
    });
    // Destroying a frame runs its destructors, which may start or stop routines.
    ++ticking_;
    for (auto h : finished) h.destroy();
    --ticking_;
    if (needsCompact_) Compact();
}

}  // namespace vekt
