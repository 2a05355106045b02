/*
 * Gives physics tests an application of their own and small builders for the scene text it loads.
 * Floor() and Ball() each return one JSON object, Scene() joins such objects into a whole
 * document, and Build() turns that into live objects, which Find() and its shorthands then look up
 * by path.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "support/SceneText.h"

namespace vekt {

inline ApplicationOptions SeededOptions() {
    ApplicationOptions options;
    // A fixed seed gives each run the same random sequence.
    options.seed = 1234;
    return options;
}

/// A headless application with a scene built from JSON text; frames last 1/60 s.
class PhysicsFixture : public ::testing::Test {
protected:
    void Build(const std::string& sceneText) {
        const auto errors = BuildSceneText(sceneText, "physics-lab");
        // A failed assertion leaves only this helper, so the calling test carries on.
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    }
    GameObject* Find(const std::string& path) {
        GameObject* object = app.Scenes().Find(path);
        // Records a failure but still returns the null; PositionOf() and BodyOf() dereference the
        // result, so their path must exist.
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    Vector3 PositionOf(const std::string& path) { return Find(path)->transform().position(); }
    Rigidbody& BodyOf(const std::string& path) { return *Find(path)->GetComponent<Rigidbody>(); }
    PhysicsWorld& World() { return app.Physics(); }

    Application app{SeededOptions()};
};

inline std::string Numbers(Vector3 v) {
    return "[" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + "]";
}

inline std::string MaterialField(const std::string& material) {
    // Starts with a comma because it is appended after another field.
    return material.empty() ? "" : R"(,"material":"physics/)" + material + R"(.json")";
}

/// A 20 x 20 floor whose top face is at y = 0, centred on x.
inline std::string Floor(const std::string& material = "", const std::string& name = "Floor", float x = 0.0f) {
    // The box is 1 high and centred at y = -0.5, which puts its top at 0.
    return R"({"name":")" + name + R"(","position":)" + Numbers({x, -0.5f, 0}) +
           R"(,"components":[{"type":"BoxCollider","size":[20,1,20])" + MaterialField(material) +
           R"(},{"type":"ContactLog"}]})";
}

/// A dynamic ball of radius 0.5 (before scale).
inline std::string Ball(const std::string& name, Vector3 at, const std::string& material = "",
                        const std::string& extraBody = "") {
    // extraBody lands inside the Rigidbody object, so it must be empty or begin with a comma.
    return R"({"name":")" + name + R"(","position":)" + Numbers(at) + R"(,"components":[{"type":"SphereCollider")" +
           MaterialField(material) + R"(},{"type":"Rigidbody")" + extraBody + R"(},{"type":"ContactLog"}]})";
}

inline std::string Scene(std::initializer_list<std::string> objects) {
    std::string text = R"({"objects":[)";
    bool first = true;
    for (const auto& o : objects) {
        if (!first) text += ",";
        text += o;
        first = false;
    }
    return text + "]}";
}

}  // namespace vekt
