/*
 * Prints how many balls are collected from a chosen stock in one level, for tuning by hand; it
 * checks nothing beyond the installation and is skipped unless PROBE_LEVEL is set.
 */
#include <cstdlib>

#include "LevelFixture.h"
#include "platform/core/Random.h"

namespace vekt {
namespace {

class LevelProbeTest : public LevelTest {};

// Gives d when the variable is unset; text that is not a number reads as 0.
int Env(const char* n, int d) { const char* v = std::getenv(n); return v ? std::atoi(v) : d; }

TEST_F(LevelProbeTest, Stock) {
    const char* name = std::getenv("PROBE_LEVEL");
    if (!name) GTEST_SKIP();
    // Seeded once before the loop, so the runs differ from each other but the whole series can be
    // repeated.
    Random::Global().Seed(Env("PROBE_SEED", 1));
    const int runs = Env("PROBE_RUNS", 3);
    std::printf("[stock] %s n=%d:", name, Env("PROBE_N", 10));
    for (int run = 0; run < runs; ++run) {
        // The frame carries out the destruction before the next copy is installed.
        if (level) { Destroy(level); app.Frame(); level = nullptr; }
        dropped = collected = 0;
        Install(std::string("prefabs/levels/") + name + ".json");
        const int n = Env("PROBE_N", 10);
        int shakes = 20, sinceShake = 100;
        while (dropped < n) {
            if (dropper->Status() == Dropper::DropperStatus::Ready) dropper->DropRandomBall(Random::Global().NextFloat(0.02f, 1.0f));
            else if (shakes > 0 && sinceShake >= 30 && set->ShakeContainer()) { --shakes; sinceShake = 0; }
            else if (sinceShake >= 30) sinceShake = 0;
            app.Frame(); ++sinceShake;
        }
        // Ends when every ball is collected or the shakes are used up, whichever comes first.
        while (collected < dropped && shakes > 0) {
            if (sinceShake >= 30 && set->ShakeContainer()) { --shakes; sinceShake = 0; }
            app.Frame(); ++sinceShake;
        }
        for (int i = 0; i < 600; ++i) app.Frame();
        std::printf(" %d", collected);
    }
    std::printf("\n");
}

}  // namespace
}  // namespace vekt
