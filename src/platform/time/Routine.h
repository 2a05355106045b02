#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace vekt {

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, Frame };
    Kind kind = Kind::None;
    double until = 0.0;        ///< End of the wait on its clock.
    long long frame = 0;       ///< Frame of suspension, for NextFrame.
};

/// A C++20 coroutine run by the routine scheduler, owned by a component: `co_await Seconds(t)` and friends.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    /// Gives up ownership of the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_{};
};

/// Identifies a running routine; 0 is none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// Waits t seconds of game clock (stands still while the time scale is 0).
struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits t seconds of real time.
struct RealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits until the game clock reaches an absolute time.
struct UntilGameTime {
    double time;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits one frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace vekt
