/*
 * Checks the life of scene objects from text to removal: hook order, deferred destruction, binding
 * of references and listeners, prefab copies, scene changes and reparenting. Scene text goes
 * through BuildSceneText, and the components built from it report what happened: HookLog writes
 * its hooks into one shared log, and Wiring counts the calls its signals deliver. Start, the
 * updates and the removal of destroyed objects happen in app.Frame(), so what a test sees before
 * and after that call differs on purpose.
 */
#include <gtest/gtest.h>

#include "LabComponents.h"
#include "platform/app/Application.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

class SceneTest : public ::testing::Test {
protected:
    // The log is static and outlives the fixture. Without this, the exact comparisons below would
    // also see entries of earlier tests.
    void SetUp() override { HookLog::Log().clear(); }
    std::vector<LoadError> Build(const char* text) { return BuildSceneText(text, "lab"); }
    Application app;
};

TEST_F(SceneTest, HooksRunInLifecycleOrderAndSkipInactiveObjects) {
    ASSERT_TRUE(Build(R"({"objects":[
        {"name":"A","components":[{"type":"HookLog","tag":"a"}]},
        {"name":"B","active":false,"components":[{"type":"HookLog","tag":"b"}]}]})")
                    .empty());
    // Building alone wakes the active object; Start waits for the first frame. B is inactive and
    // hears nothing.
    EXPECT_EQ(HookLog::Log(), (std::vector<std::string>{"a:Awake"}));
    app.Frame();
    EXPECT_EQ(HookLog::Log(), (std::vector<std::string>{"a:Awake", "a:Start", "a:Update", "a:LateUpdate"}));

    HookLog::Log().clear();
    // Awake runs inside SetActive, before any frame, while Start still waits for the next one.
    app.Scenes().Find("B")->SetActive(true);
    EXPECT_EQ(HookLog::Log(), (std::vector<std::string>{"b:Awake"}));
    app.Frame();
    // Hooks run in phases over all objects: b's late Start comes before a's Update, and both
    // Updates come before the first LateUpdate.
    EXPECT_EQ(HookLog::Log(),
              (std::vector<std::string>{"b:Awake", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(SceneTest, DestroyTakesEffectAtEndOfFrameAndRefsReadAbsent) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    auto* log = child->AddComponent<HookLog>();
    log->tag = "c";
    Ref<GameObject> parentRef(parent);
    Ref<HookLog> logRef(log);

    // Only marks the parent and, through it, the child. Both stay alive and their references stay
    // valid until the frame ends.
    Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parent->IsPendingDestroy());
    EXPECT_TRUE(child->IsPendingDestroy());
    app.Frame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(logRef);
    EXPECT_EQ(app.Scenes().Find("Parent"), nullptr);
    EXPECT_EQ(HookLog::Log().back(), "c:OnDestroy");
}

// Roots fall into three groups by i % 3: 0 is removed whole, 1 loses its middle child, 2 stays
// untouched. Of 2000 roots, 1333 remain, and 667 of those have lost Child1.
TEST_F(SceneTest, RemovingManyObjectsAtOnceKeepsTheOthersInOrder) {
    constexpr int kRoots = 2000;
    std::vector<Ref<GameObject>> kept;
    std::vector<std::string> keptNames;
    GameObject* survivor = GameObject::Create("Survivor");
    // Protects against scene loads only: the explicit Destroy further down still removes it.
    DontDestroyOnLoad(survivor);
    Ref<GameObject> survivorRef(survivor);
    for (int i = 0; i < kRoots; ++i) {
        GameObject* root = GameObject::Create("Root" + std::to_string(i));
        for (int k = 0; k < 3; ++k) GameObject::Create("Child" + std::to_string(k), root);
        if (i % 3 == 0) {
            Destroy(root);
            // Already under a removed root: queued twice over, removed once.
            Destroy(root->Find("Child1"));
        } else {
            kept.emplace_back(root);
            keptNames.push_back(root->name);
            if (i % 3 == 1) Destroy(root->Find("Child1"));
        }
    }
    Destroy(survivor);
    app.Frame();

    EXPECT_FALSE(survivorRef);
    std::vector<std::string> names;
    for (GameObject* root : app.Scenes().RootObjects()) names.push_back(root->name);
    // Compares order as well as content, so a removal that fills gaps by moving the last root
    // forward would fail here.
    EXPECT_EQ(names, keptNames);
    for (const Ref<GameObject>& root : kept) {
        ASSERT_TRUE(root);
        std::vector<std::string> children;
        for (const auto& child : root->children()) children.push_back(child->name);
        // Skips the four letters of "Root" to get the index back: "Root7" gives 7, and 7 % 3 is 1,
        // so this root lost Child1.
        const bool lostOne = std::stoi(root->name.substr(4)) % 3 == 1;
        const std::vector<std::string> expected =
            lostOne ? std::vector<std::string>{"Child0", "Child2"} : std::vector<std::string>{"Child0", "Child1", "Child2"};
        EXPECT_EQ(children, expected) << root->name;
    }
}

// Source stands before Later in the text, so its paths name objects that do not exist yet when
// Source is read. They can be resolved only once the whole tree is built.
TEST_F(SceneTest, ReferencesAndListenersResolveInTheSecondPass) {
    const auto errors = Build(R"({"objects":[
        {"name":"Source","components":[{"type":"Wiring","target":"Later/Deep","log":"Later/Deep",
          "list":["Later","Later/Deep"],
          "fired":[{"target":"Later/Deep","component":"Wiring","method":"Bump"}],
          "amount":[{"target":"Later/Deep","component":"Wiring","method":"Add"},
                    {"target":"Later/Deep","component":"Wiring","method":"Add","arg":10}]}]},
        {"name":"Later","children":[{"name":"Deep","components":[{"type":"HookLog","tag":"d"},{"type":"Wiring"}]}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    auto* source = app.Scenes().Find("Source")->GetComponent<Wiring>();
    auto* deep = app.Scenes().Find("Later/Deep")->GetComponent<Wiring>();
    EXPECT_EQ(source->target.Get(), &deep->gameObject());
    // The text gives just an object's path; the field's type picks the HookLog on that object.
    EXPECT_EQ(source->log.Get(), deep->GetComponent<HookLog>());
    ASSERT_EQ(source->list.size(), 2u);
    EXPECT_EQ(source->list[0]->name, "Later");

    source->fired.Invoke();
    // The first listener passes on the raised 2.5, the second its own fixed 10, so total becomes
    // 12.5.
    source->amount.Invoke(2.5f);
    EXPECT_EQ(deep->count, 1);
    EXPECT_FLOAT_EQ(deep->total, 12.5f);
}

TEST_F(SceneTest, SceneBoundListenersSurviveRemovingCodeListeners) {
    ASSERT_TRUE(Build(R"({"objects":[{"name":"S","components":[{"type":"Wiring",
        "fired":[{"target":"S","component":"Wiring","method":"Bump"}]}]}]})")
                    .empty());
    auto* w = app.Scenes().Find("S")->GetComponent<Wiring>();
    std::vector<int> order;
    // Records the count at the time of the call: a 1 means that Bump had already run.
    w->fired.AddListener([&] { order.push_back(w->count); });
    w->fired.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1}));  // the scene listener ran first
    // Drops the listener added in code but keeps the one from the scene: the next Invoke raises
    // count to 2 and leaves order at one entry.
    w->fired.RemoveAllListeners();
    w->fired.Invoke();
    EXPECT_EQ(w->count, 2);
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(SceneTest, ListenerMayRemoveItselfAndItsObjectWhileRaised) {
    GameObject* o = GameObject::Create("O");
    auto* w = o->AddComponent<Wiring>();
    int calls = 0;
    // Declared before the listener because the lambda captures it by reference; it gets its value
    // once AddListener returns, and that must be before the first Invoke.
    Signal<>::ListenerId id = 0;
    id = w->fired.AddListener([&] {
        ++calls;
        w->fired.RemoveListener(id);
        Destroy(o);
    });
    // Tied to w as its owner. It still runs after the first listener has called Destroy, since the
    // object lives until the frame ends, so calls reaches 2.
    w->fired.AddListener(*w, [&] { ++calls; });
    w->fired.Invoke();
    EXPECT_EQ(calls, 2);
    app.Frame();
    Signal<> outlives;
    GameObject* p = GameObject::Create("P");
    // Here the signal lives longer than the listener's owner. Once P is removed, Invoke must skip
    // the listener, and calls stays at 2.
    outlives.AddListener(*p->AddComponent<Wiring>(), [&] { ++calls; });
    Destroy(p);
    app.Frame();
    outlives.Invoke();
    EXPECT_EQ(calls, 2);
}

// One faulty scene: the test's name suffix, the scene text and the location the first error must
// carry. GoogleTest accepts only letters, digits and underscores in name, and each must be unique.
struct BadData {
    const char* name;
    const char* scene;
    const char* location;
};

class SceneBadDataTest : public SceneTest, public ::testing::WithParamInterface<BadData> {};

// Several cases hold a valid HookLog beside the fault. The empty log and the empty root list show
// that one fault discards the whole scene before any Awake, even when it is found only while
// references are resolved.
TEST_P(SceneBadDataTest, FaultNamesThePlaceAndNothingWakes) {
    const auto errors = Build(GetParam().scene);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().file, "lab");
    EXPECT_EQ(errors.front().location, GetParam().location) << errors.front().ToString();
    EXPECT_TRUE(HookLog::Log().empty());
    EXPECT_TRUE(app.Scenes().RootObjects().empty());
}

// Locations are JSON Pointers: list items count from 0, and inside a key "~" is written "~0" and
// "/" is written "~1", so "co/l~our" becomes "co~1l~0our". A fault in one entry points at that
// key, as with an unknown method; a listener that lacks an argument is reported as a whole.
INSTANTIATE_TEST_SUITE_P(
    Faults, SceneBadDataTest,
    ::testing::Values(
        BadData{"UnknownType", R"({"objects":[{"name":"A","components":[{"type":"HookLog"},{"type":"Nope"}]}]})",
                "/objects/0/components/1/type"},
        BadData{"UnknownField", R"({"objects":[{"name":"A","components":[{"type":"HookLog","tog":"x"}]}]})",
                "/objects/0/components/0/tog"},
        BadData{"WrongFieldType", R"({"objects":[{"name":"A","components":[{"type":"Wiring","count":"x"}]}]})",
                "/objects/0/components/0/count"},
        BadData{"UnresolvedReference",
                R"({"objects":[{"name":"A","components":[{"type":"HookLog"},{"type":"Wiring","target":"Missing"}]}]})",
                "/objects/0/components/1/target"},
        BadData{"ReferenceToMissingComponent",
                R"({"objects":[{"name":"A","children":[{"name":"B"}],"components":[{"type":"Wiring","log":"A/B"}]}]})",
                "/objects/0/components/0/log"},
        BadData{"UnknownMethod",
                R"({"objects":[{"name":"A","components":[{"type":"Wiring","fired":[{"target":"A","component":"Wiring","method":"Nope"}]}]}]})",
                "/objects/0/components/0/fired/0/method"},
        BadData{"MethodNeedsArgument",
                R"({"objects":[{"name":"A","components":[{"type":"Wiring","fired":[{"target":"A","component":"Wiring","method":"SetLabel"}]}]}]})",
                "/objects/0/components/0/fired/0"},
        BadData{"UnknownObjectKey", R"({"objects":[{"name":"A","colour":1}]})", "/objects/0/colour"},
        BadData{"KeyNeedingEscapes", R"({"objects":[{"name":"A","co/l~our":1}]})", "/objects/0/co~1l~0our"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, PrefabCopiesPointIntoThemselvesAndAwakeBeforeReturn) {
    std::string error;
    const Prefab prefab = PrefabFromText(R"({"root":{"name":"Crate","components":[
        {"type":"Wiring","target":"Lid","fired":[{"target":"Lid","component":"Wiring","method":"Bump"}]}],
        "children":[{"name":"Lid","position":[0,1,0],"components":[{"type":"Wiring"},{"type":"HookLog","tag":"lid"}]}]}})",
                                         "crate", &error);
    ASSERT_TRUE(prefab) << error;
    // The turn about the Y axis leaves the lid's offset (0,1,0) as it is, so the lid ends up at
    // (5,1,0) in the world.
    GameObject* a = Instantiate(prefab, {5, 0, 0}, Quaternion::Euler(0, 90, 0));
    GameObject* b = Instantiate(prefab, {-5, 0, 0}, Quaternion::Identity());
    ASSERT_TRUE(a && b);
    // No frame has run yet, so both copies woke inside Instantiate.
    EXPECT_EQ(HookLog::Log(), (std::vector<std::string>{"lid:Awake", "lid:Awake"}));
    auto* wa = a->GetComponent<Wiring>();
    EXPECT_EQ(wa->target.Get(), a->Find("Lid"));
    // "Lid" is resolved within each copy: raising a's signal bumps a's lid and leaves b's at 0.
    wa->fired.Invoke();
    EXPECT_EQ(a->Find("Lid")->GetComponent<Wiring>()->count, 1);
    EXPECT_EQ(b->Find("Lid")->GetComponent<Wiring>()->count, 0);
    const Vector3 lid = a->Find("Lid")->transform().position();
    EXPECT_NEAR(lid.x, 5, 1e-5);
    EXPECT_NEAR(lid.y, 1, 1e-5);
    app.Frame();
    EXPECT_EQ(std::count(HookLog::Log().begin(), HookLog::Log().end(), "lid:Start"), 2);
}

TEST_F(SceneTest, SceneLoadKeepsSurvivingObjectsAndRemovesTheRest) {
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* kept = GameObject::Create("Inside", keeper);
    GameObject* temp = GameObject::Create("Temp");
    DontDestroyOnLoad(kept);  // the whole top-level tree survives
    Ref<GameObject> keeperRef(keeper), tempRef(temp);
    // Removal does not wait for a frame here: Temp's reference is already empty when the call
    // returns.
    app.Scenes().LoadSceneNow("no-such-scene");
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(tempRef);
    EXPECT_EQ(app.Scenes().Find("Keeper/Inside"), kept);
}

TEST_F(SceneTest, ReparentingKeepsWorldPlacement) {
    GameObject* a = GameObject::Create("A");
    a->transform().SetLocalPosition({1, 2, 3});
    a->transform().SetLocalEulerAngles({0, 90, 0});
    a->transform().SetLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("B");
    b->transform().SetPosition({4, 0, 0});
    // The parent is moved, turned and scaled by 2, so B's local values must change to keep its
    // place: its local scale becomes 0.5 for a world scale of 1.
    b->transform().SetParent(&a->transform());
    const Vector3 p = b->transform().position();
    EXPECT_NEAR(p.x, 4, 1e-4);
    EXPECT_NEAR(p.y, 0, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    EXPECT_NEAR(b->transform().lossyScale().x, 1, 1e-5);
    EXPECT_EQ(a->Find("B"), b);
    // With no parent B is a root again, and the scene finds it by its bare name.
    b->transform().SetParent(nullptr, false);
    EXPECT_EQ(app.Scenes().Find("B"), b);
}

}  // namespace
}  // namespace vekt
