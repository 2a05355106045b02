#include <algorithm>
#include <cmath>
#include <filesystem>

#include "LevelFixture.h"
#include "platform/core/Random.h"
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

class LevelPlaythroughTest : public LevelTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LevelPlaythroughTest, EveryPartIsSetAndPlayedDropsLeaveOnlyThroughTheCollector) {
    Install("prefabs/levels/" + GetParam() + ".json");
    EXPECT_FALSE(set->GetNameID().empty());
    EXPECT_TRUE(set->GetContainer());
    EXPECT_TRUE(set->GetLookTarget());
    EXPECT_TRUE(set->lampController);
    EXPECT_TRUE(set->dropItemCollector);
    ASSERT_TRUE(set->shakeController);

    // Play like a person: a drop whenever the dropper is ready, at a random moment of the size bar, and a
    // shake now and then, for a minute and a half of game time.
    constexpr int kDrops = 30;
    Random& random = Random::Global();
    int shakes = 0;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        if (dropped < kDrops && frame % 45 == 0) dropper->DropRandomBall(random.NextFloat(0.02f, 1.0f));
        if (frame % 150 == 149 && set->ShakeContainer()) ++shakes;
        app.Frame();
    }
    const std::vector<DropItem*> left = Items();
    EXPECT_EQ(dropped, kDrops);
    EXPECT_GT(shakes, 20);
    EXPECT_EQ(collected + static_cast<int>(left.size()), dropped) << "every item is counted once or still there";
    EXPECT_GE(collected, kDrops / 3) << "the doors let items out";
    // What is not collected is still inside the container, not lost beside it.
    const Vector3 centre = set->GetContainer()->transform().position();
    for (DropItem* item : left) {
        const Vector3 p = item->transform().position() - centre;
        EXPECT_LT(std::fabs(p.x), 5.0f) << item->gameObject().PathName();
        EXPECT_LT(std::fabs(p.z), 4.0f) << item->gameObject().PathName();
        EXPECT_GT(p.y, -1.0f) << item->gameObject().PathName();
    }
    std::printf("[playfield] %s: dropped %d collected %d shakes %d\n", GetParam().c_str(), dropped, collected,
                shakes);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPlaythroughTest, ::testing::ValuesIn(LevelFiles()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vekt
