#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "support/SceneText.h"

namespace vekt {

/// An application stepping 60 frames a game second, with a small scene of props built from scene data; with a
/// window, an offscreen one whose camera at the origin looks along +Z.
class PropLab : public ::testing::Test {
  protected:
    static ApplicationOptions Options(bool window) {
        ApplicationOptions options;
        options.openWindow = window;
        options.windowWidth = 160;
        options.windowHeight = 120;
        options.seed = 1;
        return options;
    }
    explicit PropLab(bool window = false) : app(Options(window)) {}

    void Build(const std::string& text) {
        const auto errors = BuildSceneText(text, "prop-lab");
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    }
    GameObject* Find(const std::string& path) {
        GameObject* object = app.Scenes().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    template <class T>
    T* Get(const std::string& path) {
        GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// Steps the given real seconds of frames.
    void Run(float seconds) { app.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Application app;
};

}  // namespace vekt
