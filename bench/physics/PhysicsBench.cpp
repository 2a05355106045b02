#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>

#include "BareBox.h"
#include "GameBox.h"
#include "platform/time/Time.h"

// The game's physics beside a bare Bullet world holding the same closed box of balls, each step timed in the
// same run. Every benchmark reports ms per 0.02 s step ("ms") and its ratio to its twin ("x_raw"); where the
// issue of the day set a target, "target_met" is 1 when it holds.

namespace vekt {
namespace {

constexpr int kMeasuredSteps = 50;  // one second of game clock
constexpr int kSettleSteps = 100;
constexpr int kMaxSleepSteps = 400;
constexpr float kRestSpeed = 1.0f;  // what is left is the jitter of a pile

/// The box's body on its ±1 unit, 2 Hz shake, at the end of the given step.
Vector3 ShakeAt(int step) {
    const double t = (step + 1) * static_cast<double>(Time::kFixedDeltaTime);
    return {static_cast<float>(std::sin(2.0 * std::numbers::pi * 2.0 * t)), 0, 0};
}

/// Seconds spent in the steps it timed.
struct Tally {
    double seconds = 0.0;
    int steps = 0;

    template <class World>
    void Step(World& world, Vector3 offset) {
        const auto start = std::chrono::steady_clock::now();
        world.Step(offset);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++steps;
    }
    double Ms() const { return steps ? 1000.0 * seconds / steps : 0.0; }
};

template <class... Worlds>
void Settle(Worlds&... worlds) {
    for (int i = 0; i < kSettleSteps; ++i) (worlds.Step({}), ...);
}

void Report(benchmark::State& state, const Tally& subject, const Tally& twin) {
    state.SetIterationTime(subject.seconds);
    state.counters["ms"] = subject.Ms();
    state.counters["raw_ms"] = twin.Ms();
    state.counters["x_raw"] = twin.Ms() > 0 ? subject.Ms() / twin.Ms() : 0.0;
}

int Balls(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

/// The bare world with the game's settings, balls falling into the box.
void BM_PhysicsRaw(benchmark::State& state) {
    for (auto _ : state) {
        BareBox raw(Balls(state), BareBox::Settings::Game);
        Tally t;
        for (int i = 0; i < kMeasuredSteps; ++i) t.Step(raw, {});
        Report(state, t, t);
    }
}

/// The game's world beside its bare twin, balls falling into the box.
void BM_PhysicsGame(benchmark::State& state) {
    for (auto _ : state) {
        GameBox game(Balls(state));
        BareBox raw(Balls(state), BareBox::Settings::Game);
        // The game's bodies enter its world in its first step, the twin's when it is built: neither is timed.
        game.Step({});
        raw.Step({});
        Tally g, r;
        for (int i = 0; i < kMeasuredSteps; ++i) {
            r.Step(raw, {});
            g.Step(game, {});
        }
        Report(state, g, r);
        state.counters["target_met"] = g.Ms() <= 1.10 * r.Ms();
    }
}

/// Both while the box shakes ±1 unit at 2 Hz; "escaped" counts balls that left the box.
void BM_PhysicsShaken(benchmark::State& state) {
    for (auto _ : state) {
        GameBox game(Balls(state));
        BareBox raw(Balls(state), BareBox::Settings::Game);
        Settle(game, raw);
        Tally g, r;
        for (int i = 0; i < kMeasuredSteps; ++i) {
            r.Step(raw, ShakeAt(i));
            g.Step(game, ShakeAt(i));
        }
        Report(state, g, r);
        state.counters["escaped"] = game.BallsOutside();
        state.counters["raw_escaped"] = raw.BallsOutside();
        state.counters["target_met"] = g.Ms() <= 1.10 * r.Ms();
    }
}

/// Both once the pile is still after a shake. "sleep_s": seconds from coming to rest until every ball sleeps
/// (past the wait when some never do); "x_shaken": a resting step over a shaken one.
void BM_PhysicsRest(benchmark::State& state) {
    for (auto _ : state) {
        GameBox game(Balls(state));
        BareBox raw(Balls(state), BareBox::Settings::Game);
        Settle(game, raw);
        Tally shaken;
        for (int i = 0; i < kMeasuredSteps; ++i) {
            raw.Step(ShakeAt(i));
            shaken.Step(game, ShakeAt(i));
        }
        int still = 0;
        while (still < kMaxSleepSteps && game.TopSpeed() > kRestSpeed) {
            game.Step({});
            raw.Step({});
            ++still;
        }
        int asleep = 0;
        while (asleep < kMaxSleepSteps && game.AwakeBalls() > 0) {
            game.Step({});
            raw.Step({});
            ++asleep;
        }
        Tally g, r;
        for (int i = 0; i < kMeasuredSteps; ++i) {
            r.Step(raw, {});
            g.Step(game, {});
        }
        Report(state, g, r);
        state.counters["shaken_ms"] = shaken.Ms();
        state.counters["x_shaken"] = g.Ms() / shaken.Ms();
        state.counters["sleep_s"] = asleep * Time::kFixedDeltaTime;
        state.counters["awake"] = game.AwakeBalls();
        state.counters["raw_awake"] = raw.AwakeBalls();
        state.counters["rest_s"] = still * Time::kFixedDeltaTime;
        state.counters["target_met"] = g.Ms() <= 0.10 * shaken.Ms() && asleep * Time::kFixedDeltaTime <= 5.0f;
    }
}

/// The bare world with Bullet's default settings, shaken, beside the bare and the game's tuned worlds.
void BM_PhysicsDefaults(benchmark::State& state) {
    for (auto _ : state) {
        BareBox defaults(Balls(state), BareBox::Settings::BulletDefaults);
        BareBox raw(Balls(state), BareBox::Settings::Game);
        GameBox game(Balls(state));
        Settle(defaults, raw, game);
        Tally d, r, g;
        for (int i = 0; i < kMeasuredSteps; ++i) {
            d.Step(defaults, ShakeAt(i));
            r.Step(raw, ShakeAt(i));
            g.Step(game, ShakeAt(i));
        }
        Report(state, d, r);
        state.counters["game_ms"] = g.Ms();
        state.counters["game_x_defaults"] = g.Ms() / d.Ms();
        state.counters["escaped"] = defaults.BallsOutside();
        state.counters["target_met"] = g.Ms() <= 0.6 * d.Ms();
    }
}

#define VEKT_PHYSICS_BENCH(fn, name) \
    BENCHMARK(fn)->Name(name)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(1)->UseManualTime()->Unit( \
        benchmark::kMillisecond)

VEKT_PHYSICS_BENCH(BM_PhysicsRaw, "PhysicsRaw");
VEKT_PHYSICS_BENCH(BM_PhysicsGame, "PhysicsGame");
VEKT_PHYSICS_BENCH(BM_PhysicsShaken, "PhysicsShaken");
VEKT_PHYSICS_BENCH(BM_PhysicsRest, "PhysicsRest");
VEKT_PHYSICS_BENCH(BM_PhysicsDefaults, "PhysicsDefaults");

}  // namespace
}  // namespace vekt
