#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "support/SceneText.h"

namespace vekt {

/// A headless application with a small scene of menus and widgets built from scene data.
class UiLab : public ::testing::Test {
protected:
    void Build(const std::string& text) {
        const auto errors = BuildSceneText(text, "ui-lab");
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    }
    template <class T>
    T* Get(const std::string& path) {
        GameObject* object = app.Scenes().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<T>() : nullptr;
    }
    Application app;
};

}  // namespace vekt
