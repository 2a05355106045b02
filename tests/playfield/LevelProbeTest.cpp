#include <cstdlib>
#include <map>

#include "LevelFixture.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "playfield/Door.h"

namespace vekt {
namespace {

class LevelProbeTest : public LevelTest {};

int Env(const char* n, int d) { const char* v = std::getenv(n); return v ? std::atoi(v) : d; }

const char* kLevels[] = {"01_HighLow", "02_Hinges", "03_Slope", "04_Twin", "05_Funnel", "06_Mixed"};

TEST_F(LevelProbeTest, Games) {
    const int games = Env("PROBE_GAMES", 0);
    if (!games) GTEST_SKIP();
    const int single = Env("PROBE_SINGLE", -1);
    Random::Global().Seed(Env("PROBE_SEED", 1));
    for (int g = 0; g < games; ++g) {
        int stock = 100, k = single >= 0 ? single : 0, bonusShakes = 0, levels = 0;
        std::printf("[game]");
        while (stock > 0 && levels < 30) {
            if (level) { Destroy(level); app.Frame(); level = nullptr; }
            dropped = collected = 0;
            Install(std::string("prefabs/levels/") + kLevels[k] + ".json");
            int shakes = 20 + bonusShakes, sinceShake = 100, frames = 0;
            const int full = stock;
            while (dropped < full) {
                if (dropper->Status() == Dropper::DropperStatus::Ready) dropper->DropRandomBall(Random::Global().NextFloat(0.02f, 1.0f));
                else if (shakes > 0 && sinceShake >= 30 && set->ShakeContainer()) { --shakes; sinceShake = 0; }
                else if (sinceShake >= 30) sinceShake = 0;
                app.Frame(); ++sinceShake; ++frames;
            }
            app.Frame();
            bool perfect = false;
            while (true) {
                if (collected == dropped) { perfect = true; break; }
                if (shakes <= 0) break;
                if (sinceShake >= 30 && set->ShakeContainer()) { --shakes; sinceShake = 0; }
                app.Frame(); ++sinceShake;
            }
            for (int i = 0; i < (perfect ? 180 : 600); ++i) app.Frame();
            if (Env("PROBE_DUMP", 0)) {
                const Vector3 c = set->GetContainer()->transform().position();
                for (DropItem* i : Items()) {
                    const Vector3 p = i->transform().position() - c;
                    std::printf("[item] %.2f %.2f %.2f %.2f\n", p.x, p.y, p.z, i->transform().localScale().x);
                }
            }
            std::printf(" %s:%d/%d%s", kLevels[k] + 3, collected, full, perfect ? "P" : "");
            ++levels;
            if (collected == 0) break;
            stock = collected + (perfect ? 10 : 0);
            bonusShakes = perfect ? 10 : 0;
            if (single < 0) k = (k + 1) % 6;
        }
        std::printf(" | levels %d\n", levels);
    }
}

}  // namespace
}  // namespace vekt
namespace vekt {
namespace {
TEST_F(LevelProbeTest, Aim) {
    const char* name = std::getenv("PROBE_AIM");
    if (!name) GTEST_SKIP();
    Install(std::string("prefabs/levels/") + name + ".json");
    dropper->positionVariation = 0;
    const float x = Env("AX", 0) / 10.0f, y = Env("AY", 20) / 10.0f, z = Env("AZ", 0) / 10.0f;
    AimAt(set->GetContainer()->transform().position() + Vector3{x, y, z});
    std::vector<Door*> doors;
    level->GetComponentsInChildren(doors);
    const int n = Env("AN", 1);
    for (int f = 0; f < 60 * 80; ++f) {
        if (dropped < n && dropper->Status() == Dropper::DropperStatus::Ready) dropper->DropRandomBall(0.5f);
        app.Frame();
        if (f % 120 == 0) {
            std::printf("[aim] f=%d dropped=%d collected=%d doors:", f, dropped, collected);
            for (Door* d : doors) std::printf(" %d(%.2f,%.2f)", static_cast<int>(d->CurrentStatus()), d->transform().localPosition().y, d->transform().localPosition().z);
            std::printf("\n");
        }
    }
    std::printf("[aim] collected=%d\n", collected);
}
}  // namespace
}  // namespace vekt
