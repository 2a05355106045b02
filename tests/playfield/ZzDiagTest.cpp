/*
 * Plays one level for 60 * 90 = 5400 frames, dropping balls and shaking on a fixed schedule, and
 * prints the items that move too fast or fall too low. It compares nothing itself; the output is
 * for reading. Environment variables choose the level and the kind of shaking.
 */
#include "LevelFixture.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "playfield/ShakeController.h"
#include <set>
namespace vekt {
TEST_F(LevelTest, ZzDiag) {
    const char* lv = getenv("LEVEL");
    Install(std::string("prefabs/levels/") + (lv ? lv : "06_Mixed") + ".json");
    Random& random = Random::Global();
    std::set<GameObject*> reported;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        if (dropped < 30 && frame % 45 == 0) dropper->DropRandomBall(random.NextFloat(0.02f, 1.0f));
        // Shakes fall on frames 149, 299, 449 and so on. With TILT set the type runs 1, 2, 3 and
        // round again, as 1 + (299 / 150) % 3 = 2; otherwise it stays 0.
        if (!getenv("NOSHAKE") && frame % 150 == 149) set->shakeController->Shake(static_cast<ShakeController::ShakeType>(getenv("TILT") ? 1 + (frame / 150) % 3 : 0));
        app.Frame();
        for (DropItem* it : Items()) {
            auto* rb = it->GetComponent<Rigidbody>();
            Vector3 p = it->transform().position();
            float v = rb->Velocity().Magnitude();
            // The set keeps an object from being printed again on each later frame it spends
            // beyond a limit.
            if ((v > 25 || p.y < -4.6f) && !reported.count(&it->gameObject())) {
                reported.insert(&it->gameObject());
                auto* sh = set->shakeController.Get();
                std::printf("frame %d item %p pos %.2f %.2f %.2f v %.1f shaking %d tgtP %.1f %.1f %.1f tgtR %.1f %.1f %.1f\n", frame,
                            (void*)it, p.x, p.y, p.z, v, sh->IsShaking(), sh->TargetPosition().x, sh->TargetPosition().y,
                            sh->TargetPosition().z, sh->TargetRotation().x, sh->TargetRotation().y, sh->TargetRotation().z);
            }
        }
    }
    std::printf("dropped %d collected %d\n", dropped, collected);
}
}
