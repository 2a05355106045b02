#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "support/SceneText.h"

namespace vekt {

/// Options for a headless application whose screen has the given size in pixels.
inline ApplicationOptions ScreenOf(int width, int height) {
    ApplicationOptions options;
    options.windowWidth = width;
    options.windowHeight = height;
    options.seed = 1;
    return options;
}

/// A headless application with widgets built from scene text; objects are found by path.
class WidgetLab : public ::testing::Test {
protected:
    explicit WidgetLab(ApplicationOptions options = ScreenOf(540, 960)) : app(options) {}

    void Build(const std::string& sceneText) {
        const auto errors = BuildSceneText(sceneText, "lab");
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    }
    GameObject& Object(const std::string& path) {
        GameObject* o = app.Scenes().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* c = Object(path).GetComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }

    Application app;
};

}  // namespace vekt
