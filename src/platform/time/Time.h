#pragma once

#include <cstdint>
#include <set>

namespace vekt {

struct TimeState {
    double time = 0.0;
    double levelLoadTime = 0.0;
    double realtime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    long long frameCount = 0;
};

/// The game clock (scaled) and real time, advanced once per frame by the application. The game clock runs at the
/// time scale while no ClockStop is held and stands still while one is.
class Time {
public:
    /// Fixed physics step on the game clock.
    static constexpr float kFixedDeltaTime = 0.02f;
    /// Longest frame the game clock accepts, so a hitch does not jump the game.
    static constexpr float kMaximumDeltaTime = 0.25f;

    static float DeltaTime() { return state_.deltaTime; }
    static float UnscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static float GameTime() { return static_cast<float>(state_.time); }
    static double GameTimeExact() { return state_.time; }
    static float TimeSinceLevelLoad() { return static_cast<float>(state_.time - state_.levelLoadTime); }
    static float RealtimeSinceStartup() { return static_cast<float>(state_.realtime); }
    static double RealtimeExact() { return state_.realtime; }
    /// The speed of the game clock while no stop holds it.
    static float TimeScale() { return state_.timeScale; }
    /// Negative scales are taken as 0.
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0.0f ? 0.0f : scale; }
    /// Whether a ClockStop holds the game clock.
    static bool IsStopped() { return !stops_.empty(); }
    static long long FrameCount() { return state_.frameCount; }

    /// Starts a new frame that lasted realSeconds of real time.
    static void BeginFrame(float realSeconds);
    static void ResetLevelTime() { state_.levelLoadTime = state_.time; }
    /// Sets the game, level and real clocks, keeping the frame count, so a recorded stretch of play meets the same
    /// clock values again.
    static void SetClocks(double time, double levelLoadTime, double realtime) {
        state_.time = time;
        state_.levelLoadTime = levelLoadTime;
        state_.realtime = realtime;
    }
    static double LevelLoadTimeExact() { return state_.levelLoadTime; }
    /// Back to the state of a fresh start, no stop held; the application calls it when it is created.
    static void Reset() {
        state_ = TimeState{};
        stops_.clear();
    }

private:
    friend class ClockStop;
    static std::uint64_t AddStop() {
        stops_.insert(++lastStopId_);
        return lastStopId_;
    }
    static void RemoveStop(std::uint64_t id) { stops_.erase(id); }
    static bool HoldsStop(std::uint64_t id) { return stops_.contains(id); }

    static inline TimeState state_{};
    static inline std::set<std::uint64_t> stops_{};
    // Never reset, so a stop left over from before a reset can never release one taken after it.
    static inline std::uint64_t lastStopId_ = 0;
};

}  // namespace vekt
