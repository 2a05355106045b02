/*
 * Feeds the loaders scene data that refers to itself or nests too deep, and checks that they
 * answer with a readable error instead of running off the stack. The fixture points the asset
 * folder at a temporary one, the small text builders make JSON, and Write puts it where a scene or
 * prefab path will find it. Three limits are told apart: cycles between prefab files, the depth of
 * objects, counted through prefabs as well, and the depth of raw JSON. Limits are tried at the
 * last value that passes and beyond it, so a limit that shifts by one shows up.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LabComponents.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Folders.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/TempFolder.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

/// Scene data that loops or nests too deep, loaded from files in an asset folder of the test's own.
class SceneNestingTest : public ::testing::Test {
protected:
    SceneNestingTest() { SetAssetFolder(assets.Path()); }
    // This body runs before the members are destroyed, so app and the folder still exist here. The
    // loaded prefabs and the asset folder setting are reached through static or free functions,
    // not the fixture, so they have to be reset by hand or the next test would start with them.
    ~SceneNestingTest() override {
        Prefab::ForgetLoaded();
        SetAssetFolder({});
    }

    // Replaces a file that is already there, which the cycle test relies on when it rewrites
    // Loop.json for its second case. The stream is a temporary, so the text is flushed and closed
    // before the loader opens the file.
    void Write(const std::string& assetPath, const std::string& text) {
        const std::filesystem::path file = assets / assetPath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // The reference sits in a child of Holder, so the prefab's root is a plain object and the
    // cycle runs through its children.
    static std::string Instance(const std::string& prefab) {
        return R"({"name":"Holder","children":[{"prefab":")" + prefab + R"("}]})";
    }
    static std::string PrefabOf(const std::string& root) { return R"({"root":)" + root + "}"; }
    static std::string SceneOf(const std::string& object) { return R"({"objects":[)" + object + "]}"; }
    /// Objects nested depth levels deep, the innermost holding inner (or nothing).
    static std::string Nested(int depth, const std::string& inner = "") {
        // Nested(2, "X") gives {"name":"N","children":[{"name":"N","children":[X]}]}, and the
        // innermost list stays empty without inner.
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"name":"N","children":[)";
        text += inner;
        for (int i = 0; i < depth; ++i) text += "]}";
        return text;
    }
    static std::string All(const std::vector<LoadError>& errors) {
        std::string text;
        for (const auto& e : errors) text += e.ToString() + "\n";
        return text;
    }

    // Declared before app, so it is destroyed after it and the files outlast the application.
    TempFolder assets;
    Application app;
};

TEST_F(SceneNestingTest, PrefabCyclesAreReportedWithTheChainOfFiles) {
    Write("prefabs/Self.json", PrefabOf(Instance("prefabs/Self.json")));
    Write("prefabs/A.json", PrefabOf(Instance("prefabs/B.json")));
    Write("prefabs/B.json", PrefabOf(Instance("prefabs/A.json")));
    struct Case {
        const char* prefab;
        const char* chain;
    };
    // The chain ends with the file it began with: one step for a prefab that holds itself, two for
    // A, which comes back through B.
    for (const Case& c : {Case{"prefabs/Self.json", "prefabs/Self.json -> prefabs/Self.json"},
                          Case{"prefabs/A.json", "prefabs/A.json -> prefabs/B.json -> prefabs/A.json"}}) {
        Write("scenes/Loop.json", SceneOf(R"({"prefab":")" + std::string(c.prefab) + R"("})"));
        const auto errors = SceneBuilder::BuildSceneFile("scenes/Loop.json");
        ASSERT_FALSE(errors.empty()) << c.prefab;
        EXPECT_EQ(errors.front().file, "scenes/Loop.json");
        EXPECT_NE(All(errors).find("prefab cycle: " + std::string(c.chain)), std::string::npos) << All(errors);
        EXPECT_TRUE(app.Scenes().RootObjects().empty());

        std::string error;
        // Loading succeeds even for a looping prefab; the cycle comes to light when copies are
        // made, and then Instantiate returns nullptr.
        const Prefab prefab = Prefab::Load(c.prefab, &error);
        ASSERT_TRUE(prefab) << error;
        EXPECT_EQ(Instantiate(prefab), nullptr);
        // The roots are counted again after a frame, so an object that arrives or leaves during
        // one is covered too.
        app.Frame();
        EXPECT_TRUE(app.Scenes().RootObjects().empty());
    }
}

// Leaf is used four times, twice in each of two Pairs, yet no file lies inside itself. A check
// that merely remembered files already seen would wrongly report a cycle here. The leaves are
// children, so two root objects remain.
TEST_F(SceneNestingTest, ThePrefabsOfOneSceneMayRepeatWithoutACycle) {
    Write("prefabs/Leaf.json", PrefabOf(R"({"name":"Leaf"})"));
    Write("prefabs/Pair.json", PrefabOf(R"({"name":"Pair","children":[{"prefab":"prefabs/Leaf.json"},
        {"prefab":"prefabs/Leaf.json"}]})"));
    Write("scenes/Twice.json", SceneOf(R"({"prefab":"prefabs/Pair.json"},{"prefab":"prefabs/Pair.json"})"));
    const auto errors = SceneBuilder::BuildSceneFile("scenes/Twice.json");
    EXPECT_TRUE(errors.empty()) << All(errors);
    EXPECT_EQ(app.Scenes().RootObjects().size(), 2u);
}

TEST_F(SceneNestingTest, ObjectsNestedTooDeepAreRefusedInOneFileAndThroughPrefabs) {
    // Built from a document in memory, so only the object limit stands between the data and the stack.
    std::vector<LoadError> errors = BuildSceneText(SceneOf(Nested(20000)), "deep");
    // One error for the whole chain, not one for each level beyond the limit.
    ASSERT_EQ(errors.size(), 1u) << All(errors);
    EXPECT_NE(errors.front().message.find("nested deeper than 64"), std::string::npos) << All(errors);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // location begins with that path.
    EXPECT_EQ(errors.front().location.rfind("/objects/0/children/0/children/0/", 0), 0u);
    app.Frame();
    EXPECT_TRUE(app.Scenes().RootObjects().empty());

    // A depth equal to the limit is still allowed.
    errors = BuildSceneText(SceneOf(Nested(kMaxObjectDepth)), "deepest");
    EXPECT_TRUE(errors.empty()) << All(errors);
    app.Scenes().Clear();

    // Each file is shallow; the copies nest 3 x 25 deep.
    Write("prefabs/Deep0.json", PrefabOf(Nested(25)));
    // Deep1 and Deep2 each spend 24 levels before their reference, so about 50 of the 64 are gone
    // when Deep0 begins and the limit is passed inside it. That is why its name must appear,
    // though the error's file is the scene.
    Write("prefabs/Deep1.json", PrefabOf(Nested(24, R"({"prefab":"prefabs/Deep0.json"})")));
    Write("prefabs/Deep2.json", PrefabOf(Nested(24, R"({"prefab":"prefabs/Deep1.json"})")));
    Write("scenes/Deep.json", SceneOf(R"({"prefab":"prefabs/Deep2.json"})"));
    errors = SceneBuilder::BuildSceneFile("scenes/Deep.json");
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().file, "scenes/Deep.json");
    EXPECT_NE(All(errors).find("prefabs/Deep0.json"), std::string::npos) << All(errors);
    EXPECT_NE(All(errors).find("nested deeper than 64"), std::string::npos) << All(errors);
}

TEST_F(SceneNestingTest, AssetJsonHasTheDepthLimitOfTheGamesOtherJson) {
    const auto arrays = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The component's field sits 5 levels down: {objects:[{components:[{tag: ...}]}]}.
    const auto scene = [&](int depth) {
        return R"({"objects":[{"name":"A","components":[{"type":"HookLog","tag":)" + arrays(depth) + "}]}]}";
    };
    // With the limit of 64 that the message names, 59 arrays and the 5 levels around them make
    // exactly 64, and 60 arrays make 65.
    Write("scenes/AtLimit.json", scene(kJsonMaxDepth - 5));
    Write("scenes/TooDeep.json", scene(kJsonMaxDepth - 4));
    Write("scenes/Deepest.json", scene(20000));

    auto errors = SceneBuilder::BuildSceneFile("scenes/AtLimit.json");
    ASSERT_EQ(errors.size(), 1u) << All(errors);
    // The complaint is about the field's type, which shows that the parser let the full depth
    // through.
    EXPECT_EQ(errors.front().message, "expected a text");
    for (const char* file : {"scenes/TooDeep.json", "scenes/Deepest.json"}) {
        errors = SceneBuilder::BuildSceneFile(file);
        ASSERT_EQ(errors.size(), 1u) << All(errors);
        EXPECT_EQ(errors.front().file, file);
        EXPECT_EQ(errors.front().message, "JSON nested deeper than 64 levels");
    }

    // The object around root adds one level, so arrays of the full limit are one too deep here.
    Write("prefabs/TooDeep.json", PrefabOf(arrays(kJsonMaxDepth)));
    std::string error;
    EXPECT_FALSE(Prefab::Load("prefabs/TooDeep.json", &error));
    EXPECT_EQ(error, "prefabs/TooDeep.json: /: JSON nested deeper than 64 levels");
}

}  // namespace
}  // namespace vekt
