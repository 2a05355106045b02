#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "support/SceneText.h"

namespace vekt {

/// A headless 1000 x 2000 pixel screen with a button over its bottom tenth and the given control on an object
/// named "Control"; touches and the mouse go in through the input layer between frames.
class TouchLab : public ::testing::Test {
protected:
    static constexpr float kButtonTop = 200;  ///< The button covers y below this, the whole width.

    explicit TouchLab(const std::string& control) : app(Options()) {
        InputSystem::Reset();
        const std::string scene = R"({"objects":[
          {"name":"Canvas","components":[{"type":"RectTransform"},{"type":"Canvas"}],"children":[
            {"name":"Button","components":[
              {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,0.1],"sizeDelta":[0,0]},
              {"type":"Image"},{"type":"Button"}]}]},
          {"name":"Control","components":[{"type":")" + control + R"("}]}]})";
        const auto errors = BuildSceneText(scene, "lab");
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    }
    ~TouchLab() override { InputSystem::Reset(); }

    template <class T>
    T& Control() {
        T* c = app.Scenes().Find("Control")->GetComponent<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    void Touch(int finger, Vector2 at, TouchPhase phase) {
        Input::InjectTouch(finger, at, phase);
        app.Frame();
    }
    void Mouse(Vector2 at, bool down) {
        Input::InjectMouse(at, 0, down);
        app.Frame();
    }
    void MoveMouse(Vector2 at) {
        Input::InjectMouse(at);
        app.Frame();
    }

    static ApplicationOptions Options() {
        ApplicationOptions options;
        options.windowWidth = 1000;
        options.windowHeight = 2000;
        options.seed = 1;
        return options;
    }

    Application app;
};

}  // namespace vekt
