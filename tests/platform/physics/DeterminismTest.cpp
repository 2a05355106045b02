/*
 * Runs a randomly filled box twice and demands the same final poses down to the last bit. Each run
 * creates its own application from the seeded options, drops 40 balls, turns a paddle through them
 * for 180 frames and folds each ball's position and rotation into one hash. The result depends on
 * the order of the random draws, of the objects and of the hashed values, so changing any of these
 * changes the pinned number.
 */
#include <cstdint>
#include <cmath>
#include <cstring>

#include "PhysicsFixture.h"
#include "platform/core/Random.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Prefab.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

// Works on the float's bit pattern, so a difference in the last bit, or between 0 and -0, changes
// the hash. The unsigned product wraps around, and the order of the values matters.
std::uint64_t Mix(std::uint64_t hash, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (hash ^ bits) * 1099511628211ull;
}

/// Seeded balls of random size and material dropped into a box with a swinging paddle; the hash of every pose.
std::uint64_t RunSeededBox() {
    Application app(SeededOptions());
    const auto errors = BuildSceneText(R"({"objects":[
        {"name":"Box","components":[{"type":"BoxCollider","size":[6,0.5,6],"center":[0,-0.25,0]}],"children":[
          {"name":"N","position":[0,2,3],"components":[{"type":"BoxCollider","size":[6,4,0.2]}]},
          {"name":"S","position":[0,2,-3],"components":[{"type":"BoxCollider","size":[6,4,0.2]}]},
          {"name":"E","position":[3,2,0],"components":[{"type":"BoxCollider","size":[0.2,4,6]}]},
          {"name":"W","position":[-3,2,0],"components":[{"type":"BoxCollider","size":[0.2,4,6]}]}]},
        {"name":"Paddle","position":[0,0.5,0],"components":[{"type":"BoxCollider","size":[4,0.5,0.2]}]}]})",
                                       "seeded-box");
    EXPECT_TRUE(errors.empty());
    std::string error;
    const Prefab ball = PrefabFromText(R"({"root":{"name":"Ball","components":[
        {"type":"SphereCollider"},{"type":"Rigidbody"}]}})",
                                       "ball", &error);
    EXPECT_TRUE(ball) << error;
    const char* materials[] = {"rubber", "wood", "metal", "glass", "plastic"};
    std::vector<GameObject*> balls;
    for (int i = 0; i < 40; ++i) {
        // Braces evaluate their elements from left to right, so x, y and z are drawn in a fixed
        // order; as arguments of a function call they would not be.
        const Vector3 at{Random::Range(-2.5f, 2.5f), Random::Range(1.0f, 6.0f), Random::Range(-2.5f, 2.5f)};
        GameObject* b = Instantiate(ball, at, Random::RotationUniform());
        const float size = Random::Range(0.2f, 0.8f);
        b->transform().SetLocalScale({size, size, size});
        b->GetComponent<SphereCollider>()->material =
            PhysicMaterial::Load(std::string("physics/") + materials[Random::Range(0, 5)] + ".json");
        // The mass grows with the volume: a ball of size 0.5 weighs 0.125.
        b->GetComponent<Rigidbody>()->SetMass(size * size * size);
        balls.push_back(b);
    }
    Transform& paddle = app.Scenes().Find("Paddle")->transform();
    for (int frame = 0; frame < 180; ++frame) {
        // The angle comes from the frame number and not from a clock, so it is the same in both
        // runs.
        paddle.SetLocalEulerAngles({0, frame * 3.0f, 0});
        app.Frame();
    }
    std::uint64_t hash = 1469598103934665603ull;
    for (GameObject* b : balls) {
        const Vector3 p = b->transform().position();
        EXPECT_TRUE(p.y > 0.0f && p.y < 1.5f && std::abs(p.x) < 3.0f && std::abs(p.z) < 3.0f) << "settled in the box";
        const Quaternion q = b->transform().rotation();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) hash = Mix(hash, v);
    }
    return hash;
}

TEST(PhysicsDeterminismTest, ASeededSceneRunTwiceGivesBitIdenticalPoses) {
    const std::uint64_t first = RunSeededBox();
    const std::uint64_t second = RunSeededBox();
    // Comparing the runs catches state left over from the first one; the pinned value below
    // catches a change that alters both alike.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, 4371735972989137614ull) << "pinned hash of the seeded box";
}

}  // namespace
}  // namespace vekt
