#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneBuilder.h"
#include "support/SceneText.h"

namespace vekt {

/// An RGBA picture read back from a PNG file, rows top-down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
    /// Channels 0-1 of the pixel at x from the left, y from the bottom.
    float Channel(int x, int y, int c) const;
    float Luma(int x, int y) const;
    static Picture Read(const std::string& path);
};

/// An application with an offscreen window and a lab scene built from JSON text.
class RenderLab : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    static ApplicationOptions Options() {
        ApplicationOptions options;
        options.openWindow = true;
        options.windowWidth = kWidth;
        options.windowHeight = kHeight;
        options.seed = 1;
        return options;
    }
    void Build(const std::string& sceneJson) {
        const auto errors = BuildSceneText(sceneJson, "lab");
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    }
    RenderSystem& Renderer() { return *app.Renderer(); }
    /// Draws a frame and reads it back through a screenshot file.
    Picture Shot();

    Application app{Options()};
};

}  // namespace vekt
