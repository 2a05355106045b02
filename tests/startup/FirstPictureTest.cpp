/*
 * Checks that the first frame already shows the finished start-up screen while slower parts are
 * still to be made, and that a scene loaded afterwards is drawn properly. Each test starts the
 * application on a small window, steps frames until the deferred parts exist, and judges the
 * result from screenshots read back as bytes. The order matters: the early checks hold only right
 * after the first frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/PngFile.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneManager.h"
#include "support/ProcessFolder.h"
#include "support/SceneText.h"
#include "support/StartUpOptions.h"

namespace vekt {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// A red cube filling the middle of the view, lit by the sun.
constexpr const char* kCube = R"({"objects":[
  {"name":"Camera","position":[0,1,-4],"components":[{"type":"Camera","fieldOfView":50}]},
  {"name":"Sun","rotation":[45,60,0],"components":[{"type":"Light","intensity":1.0}]},
  {"name":"Cube","position":[0,1,0],
   "components":[{"type":"MeshRenderer","mesh":"cube","material":"materials/lab/red.json"}]}
]})";

// The game as it starts: a window, sound, and the start-up scene of a first run.
class FirstPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver's name from the environment when audio starts, so this comes before
        // the application is made. The dummy driver opens without any sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        app = std::make_unique<Application>(StartUpOptions(kWidth, kHeight, ProcessFolder() / "first-picture.sqlite3"));
        if (!app->Renderer()) GTEST_SKIP() << "no GL window";
        for (const auto& fault : app->LoadFirstScene()) FAIL() << fault.ToString();
    }

    DecodedImage Shot(const std::string& name) {
        const auto path = ProcessFolder() / (name + ".png");
        EXPECT_TRUE(app->Renderer()->SaveScreenshot(path));
        auto image = ReadImageFile(path);
        EXPECT_TRUE(image.has_value());
        // A failed read is reported but does not stop the test. The empty image has size 0, so the
        // callers' size checks stop before any pixel is read.
        return image ? std::move(*image) : DecodedImage{};
    }

    // True once all three deferred parts exist: the surface programs, the sound device and SDL's
    // controller support.
    bool DeferredWorkDone() {
        return app->Renderer()->SurfacesBuilt() && AudioSystem::DeviceOpen() &&
               SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
    }

    std::unique_ptr<Application> app;
};

TEST_F(FirstPictureTest, TheStartUpScreenIsShownBeforeSoundControllersAndTheSurfacesProgramsAreMade) {
    app->Frame();
    EXPECT_FALSE(app->Renderer()->SurfacesBuilt());
    EXPECT_FALSE(AudioSystem::DeviceOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
    const DecodedImage first = Shot("first");

    ASSERT_TRUE(app->StepUntil([this] { return DeferredWorkDone(); }, 30));
    // One more frame, so that the second picture is drawn with everything in place.
    app->Frame();
    const DecodedImage later = Shot("later");

    // The first picture is the start-up screen as it stands once everything is made, not a stand-in for it.
    ASSERT_EQ(first.width, later.width);
    ASSERT_EQ(first.rgba.size(), later.rgba.size());
    long long difference = 0;
    int bright = 0;
    for (std::size_t i = 0; i < first.rgba.size(); ++i) {
        // The bytes widen to int before the subtraction, so a negative difference is kept and abs
        // works on it. For 270 by 480 pixels of 4 bytes, an average below 0.5 allows a sum of just
        // under 259200.
        difference += std::abs(first.rgba[i] - later.rgba[i]);
        // Every fourth byte is a pixel's red, so each pixel is counted at most once.
        if (i % 4 == 0 && first.rgba[i] > 200) ++bright;
    }
    EXPECT_LT(static_cast<double>(difference) / static_cast<double>(first.rgba.size()), 0.5);
    // The language menu's captions and buttons are in it, not only the sky.
    EXPECT_GT(bright, 100);
}

TEST_F(FirstPictureTest, ALevelAfterTheStartUpScreenIsDrawnLitWithTheProgramsMadeMeanwhile) {
    ASSERT_TRUE(app->StepUntil([this] { return DeferredWorkDone(); }, 30));
    // Only the scene goes. The renderer stays, with the programs it built while the start-up
    // screen was showing.
    app->Scenes().Clear();
    for (const auto& fault : BuildSceneText(kCube, "cube")) ADD_FAILURE() << fault.ToString();
    app->Frame();
    EXPECT_GT(app->Renderer()->LastFrameStats().drawCalls, 1);
    const DecodedImage shot = Shot("level");
    ASSERT_EQ(shot.width, kWidth);
    // Row 240, column 135: (240 * 270 + 135) * 4 = 259740, the red byte of the middle pixel, with
    // green next to it.
    const std::size_t middle = (static_cast<std::size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
    const int red = shot.rgba[middle];
    const int green = shot.rgba[middle + 1];
    // A grey or white pixel has red and green nearly equal, so the margin of 50 shows the
    // material's colour and not just something bright.
    EXPECT_GT(red, green + 50) << "the cube is not drawn in the middle of the view";
}

}  // namespace
}  // namespace vekt
