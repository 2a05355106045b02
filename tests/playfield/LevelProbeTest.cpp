#include <cstdlib>
#include <map>

#include "LevelFixture.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "playfield/OverflowDetector.h"

namespace vekt {
namespace {

class LevelProbeTest : public LevelTest {};

int Env(const char* n, int d) { const char* v = std::getenv(n); return v ? std::atoi(v) : d; }

TEST_F(LevelProbeTest, Probe) {
    const char* name = std::getenv("PROBE_LEVEL");
    if (!name) GTEST_SKIP();
    const int drops = Env("PROBE_N", 100), shakes = Env("PROBE_SHAKES", 20), wallTop = Env("PROBE_TOP10", 30);
    Random::Global().Seed(Env("PROBE_SEED", 1));
    Install(std::string("prefabs/levels/") + name + ".json");
    struct Track { float maxY = -9; float fastest = 0; bool inside = false; };
    std::map<GameObject*, Track> tracks;
    int overWall = 0, viaDoor = 0, shook = 0;
    int overflows = 0;
    std::vector<OverflowDetector*> dets;
    level->GetComponentsInChildren(dets);
    for (auto* d : dets) d->Overflow.AddListener([&] { ++overflows; });
    const int type = Env("PROBE_TYPE", 0);
    auto shake = [&] { return type ? set->shakeController->Shake(static_cast<ShakeController::ShakeType>(type)) : set->ShakeContainer(); };
    int frame = 0, lastDrop = -100;
    int lastShake = -100;
    float fastest = 0;
    const Vector3 c = set->GetContainer()->transform().position();
    auto step = [&] {
        app.Frame();
        ++frame;
        std::map<GameObject*, Track> now;
        for (DropItem* i : Items()) {
            GameObject* g = &i->gameObject();
            Track t = tracks.count(g) ? tracks[g] : Track{};
            const Vector3 p = i->transform().position() - c;
            const float v = i->GetComponent<Rigidbody>()->Velocity().Magnitude();
            if (p.y < wallTop / 10.0f - 0.5f) t.inside = true;
            if (t.inside) {
                t.maxY = std::max(t.maxY, p.y);
                t.fastest = std::max(t.fastest, v);
            }
            now[g] = t;
        }
        for (auto& [g, t] : tracks) {
            if (!now.count(g)) {
                if (t.maxY > wallTop / 10.0f) ++overWall; else ++viaDoor;
                fastest = std::max(fastest, t.fastest);
            }
        }
        tracks = now;
    };
    while (dropped < drops) {
        if (dropper->Status() == Dropper::DropperStatus::Ready && frame - lastDrop >= 30) {
            dropper->DropRandomBall(Random::Global().NextFloat(0.02f, 1.0f));
            lastDrop = frame;
        } else if (shook < shakes && frame - lastShake >= 30 && shake()) {
            ++shook; lastShake = frame;
        }
        step();
    }
    while (shook < shakes) {
        if (frame - lastShake >= 30 && shake()) { ++shook; lastShake = frame; }
        step();
    }
    for (int k = 0; k < 600; ++k) step();
    std::map<int, int> layers;
    for (DropItem* i : Items()) layers[static_cast<int>(std::floor((i->transform().position() - c).y * 2))]++;
    std::printf("[probe] %s ov=%d n=%d collected=%d door=%d overwall=%d fastest=%.1f left=%zu layers:", name, overflows, drops,
                collected, viaDoor, overWall, fastest, Items().size());
    for (auto [k, v] : layers) std::printf(" %.1f:%d", k / 2.0, v);
    std::printf("\n");
    if (Env("PROBE_DUMP", 0)) {
        for (DropItem* i : Items()) {
            const Vector3 p = i->transform().position() - c;
            std::printf("[probe] item %.2f %.2f %.2f s=%.2f v=%.2f\n", p.x, p.y, p.z, i->transform().localScale().x, i->GetComponent<Rigidbody>()->Velocity().Magnitude());
        }
    }
}

}  // namespace
}  // namespace vekt
