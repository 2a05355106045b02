#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderLab.h"
#include "VisibilityProbe.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Folders.h"

namespace vekt {
namespace {

// A floor, a red cube in the middle of the view and a sun from the right, so the cube's shadow falls on the
// floor behind it and to its right (+X).
constexpr const char* kLab = R"({"objects":[
  {"name":"Camera","position":[0,4,-8],"rotation":[25,0,0],"components":[{"type":"Camera","fieldOfView":50}]},
  {"name":"Sun","rotation":[45,60,0],"components":[{"type":"Light","intensity":1.0}]},
  {"name":"Floor","components":[{"type":"MeshRenderer","mesh":"plane","material":"materials/lab/floor.json"}]},
  {"name":"Cube","position":[0,0.5,0],
   "components":[{"type":"MeshRenderer","mesh":"cube","material":"materials/lab/red.json"}]},
  {"name":"Sign","position":[-3,1,2],"components":[{"type":"MeshRenderer","mesh":"quad",
   "material":"materials/lab/textured.json","castShadows":false}]},
  {"name":"Ball","position":[2,0.25,-2],"scale":[0.5,0.5,0.5],
   "components":[{"type":"MeshRenderer","mesh":"sphere","material":"materials/ball_blue.json"}]},
  {"name":"Pole","position":[3,1,2],"scale":[0.2,0.5,0.2],"components":[{"type":"MeshRenderer","mesh":"cylinder"}]}
]})";

class RenderSceneTest : public RenderLab {
protected:
    // Where a world point lands in the picture, in pixels from the bottom left.
    std::pair<int, int> PixelOf(const Vector3& world) {
        const Vector3 v = Camera::Main()->WorldToViewportPoint(world, static_cast<float>(kWidth) / kHeight);
        return {static_cast<int>(v.x * kWidth), static_cast<int>(v.y * kHeight)};
    }
};

TEST_F(RenderSceneTest, LabSceneShowsSkyCubeAndItsShadow) {
    ASSERT_TRUE(app.Renderer());
    Build(kLab);
    const Picture shot = Shot();
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    // The sky is a gradient, not one flat colour: lighter at the horizon than at the top.
    const float skyTop = shot.Luma(kWidth / 2, kHeight - 1);
    const float skyLow = shot.Luma(kWidth / 2, kHeight - 40);
    EXPECT_GT(std::fabs(skyTop - skyLow), 0.02f);
    EXPECT_GT(skyTop, 0.15f) << "the sky is not black";

    // The cube sits where the camera's projection puts it, and it is red.
    const auto [cx, cy] = PixelOf({0, 0.5f, 0});
    EXPECT_GT(shot.Channel(cx, cy, 0), shot.Channel(cx, cy, 1) + 0.2f);
    EXPECT_GT(shot.Channel(cx, cy, 0), shot.Channel(cx, cy, 2) + 0.2f);
    // A little to the side of the cube there is floor, not cube.
    const auto [fx, fy] = PixelOf({-1.5f, 0, 0});
    EXPECT_LT(shot.Channel(fx, fy, 0) - shot.Channel(fx, fy, 1), 0.1f);

    // A small ball is drawn round, at its place: blue at its centre, floor just beyond its radius.
    const auto [bx, by] = PixelOf({2, 0.25f, -2});
    EXPECT_GT(shot.Channel(bx, by, 2), shot.Channel(bx, by, 0) + 0.2f);
    for (const Vector3 beside : {Vector3{2.4f, 0.25f, -2}, Vector3{1.6f, 0.25f, -2}, Vector3{2, 0.6f, -2}}) {
        const auto [ox, oy] = PixelOf(beside);
        EXPECT_LT(shot.Channel(ox, oy, 2) - shot.Channel(ox, oy, 0), 0.25f) << beside.x << "," << beside.y;
    }

    // The floor where the light casts the cube's top is darker than the same floor mirrored on the lit left side.
    const Vector3 dir = Light::Main()->Direction();
    const Vector3 shadowed = Vector3{0, 1, 0} + dir * (1.0f / -dir.y);
    const auto [sx, sy] = PixelOf(shadowed);
    const auto [lx, ly] = PixelOf({-shadowed.x, 0, shadowed.z});
    EXPECT_LT(shot.Luma(sx, sy), 0.75f * shot.Luma(lx, ly));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderSceneTest, InstancedBallsDrawInTheSameNumberOfCalls) {
    Build(kLab);
    const auto ball = Material::Load("materials/ball_red.json");
    ASSERT_TRUE(ball);
    const auto drawCallsWith = [&](int balls) {
        for (int i = 0; i < balls; ++i) {
            GameObject* o = GameObject::Create("Ball");
            // A wall of small balls across the view, all about as far from the eye.
            o->transform().SetPosition({-3.0f + 0.3f * static_cast<float>(i % 20), 0.3f + 0.3f * static_cast<float>(i / 20), 2});
            o->transform().SetLocalScale({0.25f, 0.25f, 0.25f});
            auto* r = o->AddComponent<MeshRenderer>();
            r->mesh = "sphere";
            r->material = ball;
            r->instanced = true;
        }
        app.Frame();
        return Renderer().LastFrameStats();
    };
    const FrameStats ten = drawCallsWith(10);
    const FrameStats more = drawCallsWith(190);
    EXPECT_EQ(ten.drawCalls, more.drawCalls);
    EXPECT_GT(more.triangles, ten.triangles);
    // Balls that cover a few pixels are drawn coarse: the 190 extra ones cost at most 80 triangles each, twice
    // (once for the view, once for the shadow map).
    EXPECT_LE(more.triangles - ten.triangles, 190LL * 80 * 2);
}

TEST_F(RenderSceneTest, VisibilityNoticesFollowTheView) {
    Build(kLab);
    GameObject* cube = app.Scenes().Find("Cube");
    auto* probe = cube->AddComponent<VisibilityProbe>();
    auto* renderer = cube->GetComponent<MeshRenderer>();
    app.Frame();
    EXPECT_TRUE(renderer->IsVisible());
    EXPECT_EQ(probe->notices, (std::vector<bool>{true}));

    cube->transform().SetPosition({0, 0.5f, -30});  // behind the camera
    app.Frame();
    EXPECT_FALSE(renderer->IsVisible());
    app.Frame();
    EXPECT_EQ(probe->notices, (std::vector<bool>{true, false}));

    cube->transform().SetPosition({0, 0.5f, 0});
    app.Frame();
    cube->SetActive(false);
    app.Frame();
    EXPECT_EQ(probe->notices, (std::vector<bool>{true, false, true}))
        << "an inactive object's components hear nothing";
    EXPECT_FALSE(renderer->IsVisible());
}

TEST_F(RenderSceneTest, WindowKeysResizeAndCloseWork) {
    Build(kLab);
    app.Frame();
    // F12 saves the last frame into screenshots/ of the per-user folder, here a fresh one.
    std::string home = (std::filesystem::temp_directory_path() / "vekt-render-home-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(home.data()));
    const char* oldHome = std::getenv("XDG_DATA_HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_F12;
    key.key.keysym.sym = SDLK_F12;
    SDL_PushEvent(&key);
    app.Frame();
    std::vector<std::filesystem::path> shots;
    for (const auto& entry : std::filesystem::directory_iterator(UserDataFolder() / "screenshots")) {
        shots.push_back(entry.path());
    }
    oldHome ? setenv("XDG_DATA_HOME", savedHome.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].extension(), ".png");
    EXPECT_EQ(Picture::Read(shots[0].string()).width, kWidth);
    std::filesystem::remove_all(home);

    // A resized window draws at its new size.
    Renderer().SetWindowSize(200, 100);
    const Picture small = Shot();
    EXPECT_EQ(small.width, Renderer().DrawableWidth());
    EXPECT_EQ(small.width, 200);
    EXPECT_EQ(small.height, 100);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    app.Frame();
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(RenderSceneTest, OverlaysDrawAfterTheSceneWithTheDrawableSize) {
    Build(kLab);
    int seenWidth = 0, seenHeight = 0;
    const int id = Renderer().AddOverlay([&](int w, int h) {
        seenWidth = w;
        seenHeight = h;
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 10, 10);
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    });
    const Picture shot = Shot();
    EXPECT_EQ(seenWidth, Renderer().DrawableWidth());
    EXPECT_EQ(seenHeight, Renderer().DrawableHeight());
    EXPECT_GT(shot.Channel(2, 2, 1), 0.9f);
    EXPECT_LT(shot.Channel(2, 2, 0), 0.1f);

    Renderer().RemoveOverlay(id);
    seenWidth = 0;
    app.Frame();
    EXPECT_EQ(seenWidth, 0);
}

// A frame of sky alone is drawn by the flat pass, a frame with a surface by the 3D sky pass: the sky must be the
// same either way, or the start-up screen would change when the first level comes. Each view in an application
// of its own, whose first frame is the flat one.
class FlatSkyTest : public RenderLab, public ::testing::WithParamInterface<const char*> {};

TEST_P(FlatSkyTest, SkyAloneLooksAsTheSkyBehindTheScene) {
    // The second time with a small cube in the right half of the view, to make the frame a 3D one.
    const auto scene = [](const char* children) {
        return std::string(R"({"objects":[{"name":"Camera","rotation":)") + GetParam() +
               R"(,"components":[{"type":"Camera","fieldOfView":60,"background":[0.30,0.45,0.70,1],)"
               R"("backgroundTop":[0.05,0.10,0.35,1]}],"children":[)" +
               children + "]}]}";
    };
    Build(scene(""));
    const Picture flat = Shot();
    EXPECT_EQ(Renderer().LastFrameStats().drawCalls, 0);
    app.Scenes().Clear();
    Build(scene(R"({"name":"Cube","position":[3,0,10],"scale":[0.3,0.3,0.3],)"
                R"("components":[{"type":"MeshRenderer","mesh":"cube"}]})"));
    // The frame right after a scene is built may still show the camera that was main before it.
    app.Frame();
    const Picture threeD = Shot();
    EXPECT_GT(Renderer().LastFrameStats().drawCalls, 1);

    // Compared over the columns left of `columns`.
    const auto expectSame = [](const Picture& a, const Picture& b, int columns, const char* what) {
        long long total = 0;
        int worst = 0;
        int compared = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < columns; ++x) {
                for (int c = 0; c < 3; ++c) {
                    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + x) * 4 + c;
                    const int d = std::abs(a.rgba[i] - b.rgba[i]);
                    total += d;
                    worst = std::max(worst, d);
                    ++compared;
                }
            }
        }
        EXPECT_LT(static_cast<double>(total) / compared, 0.3) << what;
        EXPECT_LE(worst, 2) << what;
    };
    expectSame(flat, threeD, kWidth / 2, "the flat sky beside the 3D one");

    // Back to sky alone after a 3D frame, as a screenshot sees it: the cube is gone.
    app.Scenes().Clear();
    Build(scene(""));
    app.Frame();
    expectSame(flat, Shot(), kWidth, "sky alone again after a 3D frame");
}

// Level, looking down with a roll, looking up.
INSTANTIATE_TEST_SUITE_P(Views, FlatSkyTest, ::testing::Values("[0,0,0]", "[30,20,15]", "[-40,0,0]"));

}  // namespace
}  // namespace vekt
