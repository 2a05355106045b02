#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "LevelFixture.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Folders.h"

namespace vekt {
namespace {

std::vector<std::string> LevelFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() / "prefabs" / "levels")) {
        if (entry.path().extension() == ".json") files.push_back(entry.path().stem().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

/// How the shakes are chosen: at random as the game does, or tilts only, which never fling an item out, so
/// whatever is collected then has left through a door.
enum class Shakes { Random, TiltsOnly };

class LevelPlaythroughTest : public LevelTest, public ::testing::WithParamInterface<std::tuple<std::string, Shakes>> {
protected:
    bool Shake(int count) {
        if (std::get<1>(GetParam()) == Shakes::Random) return set->ShakeContainer();
        return set->shakeController->Shake(static_cast<ShakeController::ShakeType>(1 + count % 3));
    }
};

TEST_P(LevelPlaythroughTest, DroppedItemsLeaveThroughTheDoorsIntoTheCollector) {
    const std::string& name = std::get<0>(GetParam());
    Install("prefabs/levels/" + name + ".json");
    EXPECT_FALSE(set->GetNameID().empty());
    EXPECT_TRUE(set->GetContainer());
    EXPECT_TRUE(set->GetLookTarget());
    EXPECT_TRUE(set->lampController);
    EXPECT_TRUE(set->dropItemCollector);
    ASSERT_TRUE(set->shakeController);

    // Play like a person: a drop every 0.75 s at a random moment of the size bar, and a shake every 2.5 s,
    // for a minute and a half of game time.
    constexpr int kDrops = 30;
    Random& random = Random::Global();
    int shakes = 0;
    float fastest = 0;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        if (dropped < kDrops && frame % 45 == 0) dropper->DropRandomBall(random.NextFloat(0.02f, 1.0f));
        if (frame % 150 == 149 && Shake(shakes)) ++shakes;
        app.Frame();
        for (DropItem* item : Items()) {
            fastest = std::max(fastest, item->GetComponent<Rigidbody>()->Velocity().Magnitude());
        }
    }
    const std::vector<DropItem*> left = Items();
    EXPECT_EQ(dropped, kDrops);
    EXPECT_GE(shakes, 35);
    EXPECT_EQ(collected + static_cast<int>(left.size()), dropped) << "every item is counted once or still there";
    if (std::get<1>(GetParam()) == Shakes::Random) {
        EXPECT_GE(collected, kDrops * 2 / 3);
    } else {
        EXPECT_GE(collected, kDrops / 6) << "the doors let items out";
        EXPECT_LT(fastest, 20.0f) << "no item was flung out: the fall from the dropper is slower";
    }
    // What is not collected is still inside the container, not lost beside it.
    const Vector3 centre = set->GetContainer()->transform().position();
    for (DropItem* item : left) {
        const Vector3 p = item->transform().position() - centre;
        EXPECT_LT(std::fabs(p.x), 5.0f) << item->gameObject().PathName();
        EXPECT_LT(std::fabs(p.z), 4.0f) << item->gameObject().PathName();
        EXPECT_GT(p.y, -1.0f) << item->gameObject().PathName();
    }
    std::printf("[playfield] %s: dropped %d collected %d shakes %d fastest %.1f\n", name.c_str(), dropped,
                collected, shakes, fastest);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPlaythroughTest,
                         ::testing::Combine(::testing::ValuesIn(LevelFiles()),
                                            ::testing::Values(Shakes::Random, Shakes::TiltsOnly)),
                         [](const auto& info) {
                             return std::get<0>(info.param) +
                                    (std::get<1>(info.param) == Shakes::Random ? "_RandomShakes" : "_TiltsOnly");
                         });

}  // namespace
}  // namespace vekt
