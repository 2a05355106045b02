/*
 * Plays every level template found in the asset folder under three kinds of load: a full stock
 * with shakes, a few balls without shakes, and single balls dropped just outside the walls. The
 * level list is read from disk when the tests are registered, so a new level file is covered
 * without a change here. Each test installs its level through the shared fixture, whose signal
 * counters drive the loops and are finally compared with the items still present.
 */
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

// Runs during test registration, before any fixture or its Application exists, so it can rely only
// on the asset folder. The names are file stems, such as 01_HighLow, and serve both as paths and
// as test names.
std::vector<std::string> LevelFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() / "prefabs" / "levels")) {
        if (entry.path().extension() == ".json") files.push_back(entry.path().stem().string());
    }
    // Directory iteration has no defined order; sorting keeps the test order the same on every
    // machine.
    std::sort(files.begin(), files.end());
    return files;
}

/// How the shakes are chosen: at random as the game does, or tilts only, which never fling an item out, so
/// whatever is collected then has left through a door.
enum class Shakes { Random, TiltsOnly };

class LevelPlaythroughTest : public LevelTest, public ::testing::WithParamInterface<std::tuple<std::string, Shakes>> {
protected:
    // Returns false when the controller refuses, so callers must count only the shakes that return
    // true.
    bool Shake(int count) {
        if (std::get<1>(GetParam()) == Shakes::Random) return set->ShakeContainer();
        // Cycles through the types 1, 2 and 3: counts 0, 1, 2, 3 give 1, 2, 3, 1.
        return set->shakeController->Shake(static_cast<ShakeController::ShakeType>(1 + count % 3));
    }
};

TEST_P(LevelPlaythroughTest, AFullStockOverflowsThroughTheDoorsAndLeavesBallsBehind) {
    const std::string& name = std::get<0>(GetParam());
    Install("prefabs/levels/" + name + ".json");
    EXPECT_FALSE(set->GetNameID().empty());
    EXPECT_TRUE(set->GetContainer());
    EXPECT_TRUE(set->GetLookTarget());
    EXPECT_TRUE(set->lampController);
    EXPECT_TRUE(set->dropItemCollector);
    ASSERT_TRUE(set->shakeController);

    // Play a full stock as a person does: a drop whenever the dropper is ready, at a random moment of the size
    // bar, and a shake between drops while shakes last; then the rest of the shakes, and time to settle.
    constexpr int kDrops = 100;
    constexpr int kShakes = 20;
    Random& random = Random::Global();
    int shakes = 0;
    int sinceShake = 0;
    float fastest = 0;
    // Every frame of the playthrough goes through here, or the shake spacing and the top speed
    // would miss some. The items are fetched anew each time because collected ones disappear
    // between frames.
    auto frame = [&] {
        app.Frame();
        ++sinceShake;
        for (DropItem* item : Items()) {
            fastest = std::max(fastest, item->GetComponent<Rigidbody>()->Velocity().Magnitude());
        }
    };
    // The loop follows the Dropped signal rather than the number of requests, so a refused request
    // cannot end it early.
    while (dropped < kDrops) {
        if (dropper->Status() == Dropper::DropperStatus::Ready) {
            // The size stays above 0 because the dropper reads 0 as a request for a random size.
            dropper->DropRandomBall(random.NextFloat(0.02f, 1.0f));
        } else if (shakes < kShakes && sinceShake >= 30 && Shake(shakes)) {
            // Reached only when the shake was accepted. A refused one leaves sinceShake alone, so
            // it is tried again on the next frame that finds the dropper not ready.
            ++shakes;
            sinceShake = 0;
        }
        frame();
    }
    while (shakes < kShakes) {
        if (sinceShake >= 30 && Shake(shakes)) {
            ++shakes;
            sinceShake = 0;
        }
        frame();
    }
    // 600 frames, or ten seconds at 60 frames a second, let rolling balls reach the collector
    // before the final count.
    for (int i = 0; i < 60 * 10; ++i) frame();

    const std::vector<DropItem*> left = Items();
    EXPECT_EQ(shakes, kShakes);
    // Collected items are gone from Items, so with 100 drops and 30 collected exactly 70 must
    // remain. A lost item or a double count breaks the sum.
    EXPECT_EQ(collected + static_cast<int>(left.size()), dropped) << "every item is counted once or still there";
    EXPECT_GT(collected, 0) << "the overflow opens the doors";
    // With 100 drops the limit is 90, so between 1 and 89 items may have been collected.
    EXPECT_LT(collected, dropped * 9 / 10) << "the container keeps a share of the balls";
    if (std::get<1>(GetParam()) == Shakes::TiltsOnly) {
        EXPECT_LT(fastest, 20.0f) << "no item was flung out: the fall from the dropper is slower";
    }
    // What is not collected is still inside the container, not lost beside it.
    const Vector3 centre = set->GetContainer()->transform().position();
    // The bounds are measured from the container's position; there is no upper limit on y, since a
    // pile may be high.
    for (DropItem* item : left) {
        const Vector3 p = item->transform().position() - centre;
        EXPECT_LT(std::fabs(p.x), 3.5f) << item->gameObject().PathName();
        EXPECT_LT(std::fabs(p.z), 3.0f) << item->gameObject().PathName();
        EXPECT_GT(p.y, -1.0f) << item->gameObject().PathName();
    }
    std::printf("[playfield] %s: dropped %d collected %d shakes %d fastest %.1f\n", name.c_str(), dropped,
                collected, shakes, fastest);
}

class LevelSmallStockTest : public LevelTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LevelSmallStockTest, AFewBallsWithoutShakesStayBelowTheDetectors) {
    Install("prefabs/levels/" + GetParam() + ".json");
    constexpr int kDrops = 6;
    Random& random = Random::Global();
    // 1200 frames leave ample time for six drops and for the last ball to settle; the checks on
    // the counters come only at the end.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        if (dropped < kDrops && dropper->Status() == Dropper::DropperStatus::Ready) {
            dropper->DropRandomBall(random.NextFloat(0.02f, 1.0f));
        }
        app.Frame();
    }
    EXPECT_EQ(dropped, kDrops);
    EXPECT_EQ(collected, 0) << "a small stock does not fill the container up to a door";
    EXPECT_EQ(static_cast<int>(Items().size()), kDrops);
}

class LevelOutsideTest : public LevelTest, public ::testing::WithParamInterface<std::string> {};

// The container's walls collide thicker than drawn, on their outer side: nothing falling past what is drawn may
// come to rest on what is not.
TEST_P(LevelOutsideTest, TheSmallestBallFallingPastAWallsOutsideReachesTheCollector) {
    Install("prefabs/levels/" + GetParam() + ".json");
    // Without this, the drop would use up random numbers for an offset that is overwritten further
    // down anyway.
    dropper->positionVariation = 0;
    Transform& body = level->Find("Container/Body")->transform();
    int walls = 0;
    for (int w = 0; w < body.childCount(); ++w) {
        Transform& wall = *body.GetChild(w);
        // rfind with start 0 matches only at the beginning, so this is a prefix test: Wall and
        // WallNorth pass, OuterWall does not.
        if (wall.gameObject().name.rfind("Wall", 0) != 0) continue;
        for (int p = 0; p < wall.childCount(); ++p) {
            Transform& part = *wall.GetChild(p);
            // Only the full-height stretches wide enough that no door panel slides in front of their middle.
            if (part.gameObject().name.rfind("Part", 0) != 0 || part.lossyScale().z < 1.0f) continue;
            // Counts the stretches tried, not the walls they belong to; the check after the loops
            // keeps the test from passing when no name matched.
            ++walls;
            const int before = collected;
            ASSERT_TRUE(app.StepUntil([&] { return dropper->Status() == Dropper::DropperStatus::Ready; }, 120));
            // Nearly the lower end of the scale range; exactly 0 would give a random size.
            dropper->DropRandomBall(1e-4f);
            DropItem* ball = Items().back();
            const float radius = 0.5f * ball->transform().localScale().x;
            const Vector3 outward = part.TransformDirection({1, 0, 0});
            // (0.5, 0.5, 0) is the middle of the upper outer edge of a unit cube scaled to the
            // part. The ball's centre goes its radius plus 0.01 further out, so a ball of scale
            // 0.4 has its centre 0.21 from the face and falls past with a gap of 0.01. The extra
            // 0.5 starts it above the edge.
            ball->transform().SetPosition(part.TransformPoint({0.5f, 0.5f, 0}) + outward * (radius + 0.01f) +
                                          Vector3{0, 0.5f, 0});
            const Vector3 start = ball->transform().position();
            EXPECT_TRUE(app.StepUntil([&] { return collected > before; }, 60 * 4))
                << part.gameObject().PathName() << ": dropped at " << start.x << " " << start.y << " " << start.z;
        }
    }
    EXPECT_GE(walls, 2);
}

// Combine runs each level twice, once for each way of choosing shakes.
INSTANTIATE_TEST_SUITE_P(Levels, LevelPlaythroughTest,
                         ::testing::Combine(::testing::ValuesIn(LevelFiles()),
                                            ::testing::Values(Shakes::Random, Shakes::TiltsOnly)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so level
                             // file names must keep to these too. An example is
                             // 01_HighLow_TiltsOnly.
                             return std::get<0>(info.param) +
                                    (std::get<1>(info.param) == Shakes::Random ? "_RandomShakes" : "_TiltsOnly");
                         });

INSTANTIATE_TEST_SUITE_P(Levels, LevelSmallStockTest, ::testing::ValuesIn(LevelFiles()),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(Levels, LevelOutsideTest, ::testing::ValuesIn(LevelFiles()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vekt
