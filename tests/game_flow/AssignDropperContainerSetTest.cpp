/*
 * Builds scenes from JSON in which a button's click binding passes a level set to the game
 * manager, then checks both ends of that binding. A good or null argument is followed through the
 * click to the manager's current set and counters. A bad one has to show up while the scene is
 * being built, before any click, as an error that names the argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_flow/RudeRuruManager.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Button.h"
#include "playfield/DropperContainerSet.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

/// A scene whose button hands the game manager a level set of the scene, as a scene may bind it.
std::string SceneWithSwitch(const std::string& arg) {
    // The argument is pasted in as raw JSON, so callers bring their own quotes: "\"Spare\""
    // becomes a string, while null and 3 stay what they are.
    return R"({"objects":[
      {"name":"Game Manager","components":[{"type":"RudeRuruManager"}]},
      {"name":"Spare","components":[{"type":"DropperContainerSet","nameID":"SPARE"}]},
      {"name":"Plain"},
      {"name":"Switch","components":[{"type":"Button","onClick":[
        {"target":"Game Manager","component":"RudeRuruManager","method":"AssignDropperContainerSet","arg":)" +
           arg + R"(}]}]}]})";
}

class AssignDropperContainerSetTest : public ::testing::Test {
protected:
    std::vector<LoadError> Build(const std::string& arg) {
        return BuildSceneText(SceneWithSwitch(arg), "switch-lab");
    }
    template <class T>
    T* Get(const std::string& path) {
        // Gives null both for a missing object and for a missing component, so callers check the
        // result where a failure is possible.
        GameObject* object = app.Scenes().Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    Application app{ApplicationOptions{}};
};

TEST_F(AssignDropperContainerSetTest, ASceneBindingInstallsAndConnectsTheNamedSet) {
    const auto errors = Build("\"Spare\"");
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    app.Frame();
    auto* manager = Get<RudeRuruManager>("Game Manager");
    auto* spare = Get<DropperContainerSet>("Spare");
    ASSERT_TRUE(manager && spare);

    Get<Button>("Switch")->onClick.Invoke();
    EXPECT_EQ(manager->CurrentDropperContainerSet(), spare);
    // Raised on the set itself, so the manager's counts move only if the assignment also connected
    // it to these signals, beyond storing the pointer.
    spare->ItemDropped.Invoke();
    spare->ItemCollected.Invoke();
    EXPECT_EQ(manager->BallsDropped(), 1);
    EXPECT_EQ(manager->BallsCollected(), 1);
}

TEST_F(AssignDropperContainerSetTest, ANullArgumentLoadsAndAssignsNothing) {
    const auto errors = Build("null");
    ASSERT_TRUE(errors.empty());
    app.Frame();
    ASSERT_NE(Get<Button>("Switch"), nullptr);
    // A null argument is a valid binding: the click still runs, and the manager is left without a
    // set.
    Get<Button>("Switch")->onClick.Invoke();
    EXPECT_EQ(Get<RudeRuruManager>("Game Manager")->CurrentDropperContainerSet(), nullptr);
}

TEST_F(AssignDropperContainerSetTest, AnArgumentThatIsNoSetIsALoadErrorAtTheArgument) {
    // In order: an object without the component, a path that leads nowhere, and a value that is no
    // path at all.
    const struct Case {
        const char* arg;
        const char* message;
    } cases[] = {
        {"\"Plain\"", "object \"Plain\" has no DropperContainerSet"},
        {"\"Nowhere\"", "no object at \"Nowhere\""},
        {"3", "expected the path of an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        const auto errors = Build(c.arg);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].location.find("onClick/0/arg"), std::string::npos) << errors[0].ToString();
        EXPECT_EQ(errors[0].message, c.message);
        // The application outlives the pass, and the next one builds objects with the same names
        // again, so another load comes in between.
        app.Scenes().LoadSceneNow("no-such-scene");
    }
}

}  // namespace
}  // namespace vekt
