/*
 * Plays the real game scene and steers its camera with injected mouse and wheel input, so a
 * gesture passes through the input layer and the interface before it reaches the camera. Drag and
 * Wheel inject input and run the frames that consume it; the tests then read the holder's angle,
 * the camera's position and the field of view. One test covers where a drag may begin, one that
 * zooming is reversible, and the last that long random input stays within the limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "BrannockFixture.h"
#include "camera/VirtualCameraManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/widgets/RectTransform.h"
#include "ui/TutorialCards.h"

namespace vekt {
namespace {

/// The game scene in play, with the mouse driven through the input layer. The headless screen is 1280 x 720.
class CameraControlTest : public BrannockTest {
protected:
    void SetUp() override {
        BrannockTest::SetUp();
        // Input is reset here and again in TearDown, so a pointer injected by one test is not
        // carried into the next.
        InputSystem::Reset();
        // A player who has seen the first game's cards: they would take the drags.
        PreferenceStore::Current().SetInt(TutorialCards::kSeenKey, 1);
        StartGame();
        app.Frame();
        cameras = app.Scenes().Find("Camera Manager")->GetComponent<VirtualCameraManager>();
        ASSERT_NE(cameras, nullptr);
    }
    void TearDown() override {
        InputSystem::Reset();
        BrannockTest::TearDown();
    }

    float OrbitAngle() const { return manager->VCHolder()->transform().localEulerAngles().y; }
    Transform& Camera() { return cameras->virtualCamera->transform(); }
    Vector3 CameraPosition() { return Camera().position(); }
    Vector2 ScreenCentreOf(const std::string& path) {
        return app.Scenes().Find(path)->GetComponent<RectTransform>()->ScreenRect().center();
    }
    /// Presses the primary button at from, moves by step each frame for the given frames, and lets go.
    void Drag(Vector2 from, Vector2 step, int frames) {
        // The press gets a frame of its own before any movement, and the release repeats the last
        // position so that it adds none. A drag therefore takes frames + 2 frames: {400, 360}
        // moved by {20, 0} for 20 frames ends at x 800 after 22.
        Input::InjectMouse(from, 0, true);
        app.Frame();
        for (int i = 1; i <= frames; ++i) {
            Input::InjectMouse(from + step * static_cast<float>(i));
            app.Frame();
        }
        Input::InjectMouse(from + step * static_cast<float>(frames), 0, false);
        app.Frame();
    }
    void Wheel(float steps) {
        Input::InjectScroll({0, steps});
        app.Frame();
    }
    /// The box around every drawn part below an object of the level.
    Bounds LevelBounds(const std::string& child) {
        std::vector<MeshRenderer*> renderers;
        Set().gameObject().Find(child)->GetComponentsInChildren(renderers);
        // The corners start inside out so that the first renderer replaces both. The child must
        // exist and hold at least one MeshRenderer, or the box stays inverted.
        Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (MeshRenderer* r : renderers) {
            const Bounds b = r->WorldBounds();
            lo = {std::min(lo.x, b.Min().x), std::min(lo.y, b.Min().y), std::min(lo.z, b.Min().z)};
            hi = {std::max(hi.x, b.Max().x), std::max(hi.y, b.Max().y), std::max(hi.z, b.Max().z)};
        }
        // Bounds takes a centre and half sizes: corners at 1 and 5 give centre 3 and half size 2.
        return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }

    VirtualCameraManager* cameras = nullptr;
};

TEST_F(CameraControlTest, ADragAcrossThePlayfieldOrbitsAndOneFromTheDropButtonDoesNot) {
    const float before = OrbitAngle();
    const Vector3 camera = CameraPosition();
    // The pointer travels 400 pixels, as far as in the second drag, so what separates the two is
    // where the press began.
    Drag(ScreenCentreOf("Interface/Controls/DropButton"), {-20, 0}, 20);
    EXPECT_FLOAT_EQ(OrbitAngle(), before);
    EXPECT_LT(Vector3::Distance(CameraPosition(), camera), 1e-4f);

    Drag({400, 360}, {20, 0}, 20);
    EXPECT_GT(std::fabs(OrbitAngle() - before), 30.0f);
    EXPECT_GT(Vector3::Distance(CameraPosition(), camera), 1.0f);
}

TEST_F(CameraControlTest, TenWheelStepsInAndOutEndWhereTheyBegan) {
    const float start = cameras->FOV();
    for (int i = 0; i < 10; ++i) Wheel(1);
    const float in = cameras->FOV();
    EXPECT_LT(in, start);
    // Strictly above the bound matters: a step cut short there would not be undone by its
    // opposite, and the way back would end elsewhere.
    EXPECT_GT(in, cameras->FOVLowerbound) << "the steps stay within the bounds";
    for (int i = 0; i < 10; ++i) Wheel(-1);
    EXPECT_NEAR(cameras->FOV(), start, 1e-3f);
}

TEST_F(CameraControlTest, NoRandomDragOrWheelStepTakesTheCameraUnderTheFloorOrIntoTheContainer) {
    const Bounds container = LevelBounds("Container");
    const float floor = LevelBounds("Ground").Max().y;
    // The fixed seed makes a failing run repeatable with the same build.
    std::mt19937 random(12);
    std::uniform_real_distribution<float> x(150, 1130), y(150, 700), step(-70, 70), unit(0, 1);
    auto inside = [&](Vector3 p) {
        const Vector3 lo = container.Min(), hi = container.Max();
        return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y && p.z > lo.z && p.z < hi.z;
    };
    int faults = 0;
    // Each extreme starts at the opposite end, so the first sample replaces both.
    float lowest = 90, highest = -90;
    for (int i = 0; i < 1000; ++i) {
        if (unit(random) < 0.7f) {
            // A drag lasts 1 frame and up to 5 more; a draw of 0.5 gives 1 + 3 = 4.
            Drag({x(random), y(random)}, {step(random), step(random)}, 1 + static_cast<int>(unit(random) * 6));
        } else {
            Wheel(unit(random) < 0.5f ? -1.0f - unit(random) * 3 : 1.0f + unit(random) * 3);
        }
        const Vector3 p = CameraPosition();
        // The camera's own up axis points below the horizon once it has tipped over the top.
        const bool upright = (Camera().rotation() * Vector3::Up()).y > 0;
        if (p.y <= floor || inside(p) || !upright) ++faults;
        const Vector3 fromTarget = p - Set().GetLookTarget()->transform().position();
        // The sine of the elevation is height over distance, turned from radians into degrees: 5
        // up and 5 across gives 0.707, or 45 degrees.
        const float elevation = std::asin(fromTarget.y / fromTarget.Magnitude()) * 57.29578f;
        lowest = std::min(lowest, elevation);
        highest = std::max(highest, elevation);
        // Equality is allowed here, since repeated wheel steps can leave the angle resting on a
        // bound.
        EXPECT_GE(cameras->FOV(), cameras->FOVLowerbound);
        EXPECT_LE(cameras->FOV(), cameras->FOVUpperbound);
    }
    EXPECT_EQ(faults, 0);
    // The drags went all the way to both tilt limits.
    EXPECT_NEAR(lowest, manager->camMinElevation, 0.5f);
    EXPECT_NEAR(highest, manager->camMaxElevation, 0.5f);
}

}  // namespace
}  // namespace vekt
