/*
 * Checks that physics materials are read from the asset folder and shared between loads, and that
 * a bad path or file gives an error naming it. Scene tests go through the fixture's application,
 * while the last test needs none and points the asset folder at a temporary one during the load.
 */
#include "ContactLog.h"
#include "PhysicsFixture.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/SphereCollider.h"
#include "platform/storage/Folders.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/TempFolder.h"

#include <fstream>

namespace vekt {
namespace {

using PhysicMaterialTest = PhysicsFixture;

TEST_F(PhysicMaterialTest, LoadsOnceFromTheAssetFolder) {
    const auto rubber = PhysicMaterial::Load("physics/rubber.json");
    ASSERT_TRUE(rubber);
    EXPECT_EQ(rubber->name, "rubber");
    EXPECT_FLOAT_EQ(rubber->bounciness, 0.8f);
    EXPECT_FLOAT_EQ(rubber->friction, 0.8f);
    // A second load must return the same object, not an equal copy.
    EXPECT_EQ(PhysicMaterial::Load("physics/rubber.json"), rubber);
    for (const char* name : {"wood", "metal", "glass", "plastic"}) {
        EXPECT_TRUE(PhysicMaterial::Load(std::string("physics/") + name + ".json")) << name;
    }
    std::string error;
    EXPECT_FALSE(PhysicMaterial::Load("physics/missing.json", &error));
    EXPECT_NE(error.find("physics/missing.json"), std::string::npos) << error;
}

TEST_F(PhysicMaterialTest, SceneFieldNamesTheMaterialByPathAndReportsBadOnes) {
    Build(Scene({Ball("Ball", {0, 1, 0}, "glass"),
                 R"({"name":"Plain","components":[{"type":"SphereCollider","material":null}]})"}));
    EXPECT_EQ(Find("Ball")->GetComponent<SphereCollider>()->material, PhysicMaterial::Load("physics/glass.json"));
    // An explicit null is accepted and leaves the material unset.
    EXPECT_FALSE(Find("Plain")->GetComponent<SphereCollider>()->material);

    struct Case {
        const char* value;
        const char* message;
    };
    for (const Case c : {Case{R"("physics/nothing.json")", "physics/nothing.json"}, Case{"3", "path"}}) {
        // Calls the builder directly because Build() fails the test on any error, and here exactly
        // one is wanted.
        const auto errors = SceneBuilder::BuildScene(
            Json::parse(std::string(R"({"objects":[{"name":"Bad","components":[{"type":"BoxCollider","material":)") +
                        c.value + "}]}]}"),
            "bad-material");
        ASSERT_EQ(errors.size(), 1u) << c.value;
        EXPECT_EQ(errors[0].file, "bad-material");
        EXPECT_NE(errors[0].location.find("material"), std::string::npos) << errors[0].ToString();
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].ToString();
    }
}

TEST(PhysicMaterialFileTest, NestingDeeperThanTheGamesJsonLimitIsRefused) {
    TempFolder assets;
    std::filesystem::create_directories(assets / "physics");
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // loaded. The object adds one level to the arrays: 1 + 64 = 65, just over the limit.
    std::ofstream(assets / "physics/deep.json")
        << R"({"bounciness":)" + std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']') + "}";
    SetAssetFolder(assets.Path());
    std::string error;
    EXPECT_FALSE(PhysicMaterial::Load("physics/deep.json", &error));
    // Reset before the checks, as the setting is not tied to this test's lifetime.
    SetAssetFolder({});
    EXPECT_NE(error.find("physics/deep.json"), std::string::npos) << error;
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
}

}  // namespace
}  // namespace vekt
