#pragma once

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

/// The game clock (scaled) and real time, advanced once per frame by the application.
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
    static float TimeScale() { return state_.timeScale; }
    /// Negative scales are taken as 0.
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0.0f ? 0.0f : scale; }
    static long long FrameCount() { return state_.frameCount; }

    /// Starts a new frame that lasted realSeconds of real time.
    static void BeginFrame(float realSeconds);
    static void ResetLevelTime() { state_.levelLoadTime = state_.time; }
    /// Back to the state of a fresh start; the application calls it when it is created.
    static void Reset() { state_ = TimeState{}; }

private:
    static inline TimeState state_{};
};

}  // namespace vekt
