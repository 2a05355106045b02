#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "support/SceneText.h"

namespace vekt {

/// A headless application with a fixed seed; scenes are built from JSON text.
class PlayfieldTest : public ::testing::Test {
protected:
    static ApplicationOptions Options() {
        ApplicationOptions options;
        options.seed = 1234;
        return options;
    }

    void TearDown() override { Time::SetTimeScale(1.0f); }

    void Build(const std::string& text) {
        const auto errors = BuildSceneText(text, "playfield-lab");
        ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    }
    GameObject* Find(const std::string& path) { return app.Scenes().Find(path); }
    template <class T>
    T* Get(const std::string& path) {
        GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    /// Runs frames covering at least this much game time at the current time scale of 1.
    void Run(float gameSeconds) { app.StepSeconds(gameSeconds); }

    Application app{Options()};
};

}  // namespace vekt
