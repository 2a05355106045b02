#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RenderLab.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/LightBursts.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ShadowMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace vekt {
namespace {

// A level on a wide ground: a unit cube on a 400-metre slab seen from above and in front, the sun from the
// left and behind the eye, so the cube's shadow falls to its right (+X) and away.
constexpr const char* kLevel = R"({"objects":[
  {"name":"Camera","position":[0,4,-8],"rotation":[25,0,0],"components":[{"type":"Camera","fieldOfView":50}]},
  {"name":"Sun","rotation":[45,60,0],"components":[{"type":"Light","intensity":1.0}]},
  {"name":"Ground","position":[0,-0.25,0],"scale":[400,0.5,400],
   "components":[{"type":"MeshRenderer","mesh":"cube","material":"materials/lab/floor.json"}]},
  {"name":"Cube","position":[0,0.5,0],
   "components":[{"type":"MeshRenderer","mesh":"cube","material":"materials/lab/red.json"}]}
]})";

class RenderPictureTest : public RenderLab {
protected:
    std::pair<int, int> PixelOf(const Vector3& world) {
        const Vector3 v = Camera::Main()->WorldToViewportPoint(world, static_cast<float>(kWidth) / kHeight);
        return {static_cast<int>(v.x * kWidth), static_cast<int>(v.y * kHeight)};
    }
    float LumaAt(const Picture& p, const Vector3& world) {
        const auto [x, y] = PixelOf(world);
        return p.Luma(x, y);
    }
};

// The map covers the level, not the ground it stands on, and is fine enough for a ball's shadow.
TEST_F(RenderPictureTest, TheShadowMapIsFittedToTheLevel) {
    Build(kLevel);
    const ViewSetup view{Camera::Main()->ViewMatrix(), Camera::Main()->ProjectionMatrix(4.0f / 3.0f)};
    DrawList list;
    list.Build(view, true, 4.0f / 3.0f);
    ASSERT_TRUE(list.HasLevel());
    EXPECT_NEAR(list.LevelBounds().extents.x, 0.5f, 1e-3f) << "the ground is not part of the level";
    EXPECT_NEAR(list.LevelBounds().extents.y, 0.5f, 1e-3f);

    ShadowMap map;
    map.Fit(Light::Main()->Direction(), view.view, view.projection, list.LevelBounds(), true);
    EXPECT_LT(map.TexelSize(), 0.01f);
    const Bounds& level = list.LevelBounds();
    for (float x : {level.Min().x, level.Max().x}) {
        for (float y : {level.Min().y, level.Max().y}) {
            for (float z : {level.Min().z, level.Max().z}) {
                const glm::vec4 p = map.LightViewProjection() * glm::vec4(x, y, z, 1.0f);
                for (int axis = 0; axis < 3; ++axis) EXPECT_LT(std::fabs(p[axis]), 1.0f) << x << "," << y << "," << z;
            }
        }
    }
}

// Lit ground is evenly lit (no self-shadowing speckle), the shadow starts at the cube's foot rather than a
// hand's width away, and its edge is a ramp over a few pixels rather than a step.
TEST_F(RenderPictureTest, ShadowsAreCleanAttachedAndSoft) {
    Build(kLevel);
    const Picture shot = Shot();
    float lo = 1.0f, hi = 0.0f;
    for (float x = -2.5f; x <= -1.0f; x += 0.1f) {
        for (float z = -1.5f; z <= 0.5f; z += 0.1f) {
            const float l = LumaAt(shot, {x, 0, z});
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    }
    EXPECT_LT(hi - lo, 0.03f) << "speckled lit ground";
    // Six centimetres beside the face turned from the light; the same on the lit side for comparison.
    EXPECT_LT(LumaAt(shot, {0.56f, 0, -0.3f}), 0.75f * LumaAt(shot, {-0.56f, 0, -0.3f})) << "a detached shadow";
    const auto [x0, y0] = PixelOf({0.56f, 0, -0.3f});
    int steps = 0;
    float last = shot.Luma(x0, y0);
    for (int x = x0 + 1; x < kWidth && x < x0 + 80; ++x) {
        const float l = shot.Luma(x, y0);
        if (std::fabs(l - last) > 0.005f) ++steps;
        last = l;
    }
    EXPECT_GE(steps, 3) << "the shadow's edge is one hard step";
}

// A ball as large as the picture is still two triangles, in the view and in the shadow map.
TEST_F(RenderPictureTest, LargeBallsStayOnTheTwoTrianglePath) {
    Build(kLevel);
    app.Frame();
    const long long without = Renderer().LastFrameStats().triangles;
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({0, 2.2f, -5.5f});
    ball->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    ball->AddComponent<MeshRenderer>()->mesh = "sphere";
    app.Frame();
    EXPECT_EQ(Renderer().LastFrameStats().triangles - without, 4);
}

// Balls of different materials share one draw, nearest first, and each keeps its own colour.
TEST_F(RenderPictureTest, BallsOfSeveralMaterialsAreOneDrawInTheirOwnColours) {
    Build(kLevel);
    const auto addBall = [](const Vector3& at, const char* material) {
        GameObject* ball = GameObject::Create("Ball");
        ball->transform().SetPosition(at);
        auto* r = ball->AddComponent<MeshRenderer>();
        r->mesh = "sphere";
        r->material = Material::Load(material);
        r->instanced = true;
    };
    const Vector3 red{-1.5f, 1.6f, -1}, blue{1.5f, 1.6f, -1};
    addBall(red, "materials/ball_red.json");
    app.Frame();
    const int oneMaterial = Renderer().LastFrameStats().drawCalls;
    addBall(blue, "materials/ball_blue.json");
    const Picture shot = Shot();
    EXPECT_EQ(Renderer().LastFrameStats().drawCalls, oneMaterial);
    const auto [rx, ry] = PixelOf(red - Vector3{0, 0.25f, 0});
    EXPECT_GT(shot.Channel(rx, ry, 0), 2.0f * shot.Channel(rx, ry, 2)) << "the red ball is not red";
    const auto [bx, by] = PixelOf(blue - Vector3{0, 0.25f, 0});
    EXPECT_GT(shot.Channel(bx, by, 2), 2.0f * shot.Channel(bx, by, 0)) << "the blue ball is not blue";
}

// Balls are lit in their own colour from above and below: the underside of a white ball is grey, not tinted by
// the sky's horizon colour.
TEST_F(RenderPictureTest, TheUndersideOfAWhiteBallIsGrey) {
    Build(kLevel);
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({-1.5f, 1.6f, -1});
    ball->AddComponent<MeshRenderer>()->mesh = "sphere";
    Camera::Main()->background = {0.95f, 0.55f, 0.2f, 1};
    const Picture shot = Shot();
    const auto [x, y] = PixelOf({-1.5f, 1.2f, -1.2f});
    EXPECT_LT(std::fabs(shot.Channel(x, y, 0) - shot.Channel(x, y, 2)), 0.05f);
    EXPECT_GT(shot.Luma(x, y), 0.08f) << "lit from below";
}

// A burst lights up where it was emitted, then is gone once its time is over.
TEST_F(RenderPictureTest, ABurstFlashesAndFades) {
    Build(kLevel);
    const Vector3 at{-1.5f, 0.5f, -1};
    const float before = LumaAt(Shot(), at);
    Renderer().Bursts().Emit(at, {0.2f, 0.4f, 1.0f, 1});
    EXPECT_GT(LumaAt(Shot(), at), before + 0.2f);
    app.StepSeconds(LightBursts::kDuration + 0.1f);
    EXPECT_TRUE(Renderer().Bursts().All().empty());
    EXPECT_NEAR(LumaAt(Shot(), at), before, 0.01f);
}

// A red cube turned a little about the line of sight, face on against the sky: its slanted top edge is smoothed,
// column after column, with pixels between red and sky, while the face and the sky away from it keep their colour.
TEST_F(RenderPictureTest, SlantedEdgesAreSmoothedAndFlatAreasKept) {
    Build(R"({"objects":[
      {"name":"Camera","position":[0,0,-6],"components":[{"type":"Camera","fieldOfView":50}]},
      {"name":"Sun","rotation":[30,10,0],"components":[{"type":"Light","intensity":1.0}]},
      {"name":"Cube","position":[0,-1.2,0],"rotation":[0,0,8],"scale":[4,4,0.2],
       "components":[{"type":"MeshRenderer","mesh":"cube","material":"materials/lab/red.json","castShadows":false}]}
    ]})");
    const Picture shot = Shot();
    auto redness = [&](int x, int y) { return shot.Channel(x, y, 0) - shot.Channel(x, y, 2); };
    int smoothed = 0, columns = 0;
    for (int x = kWidth / 2 - 60; x < kWidth / 2 + 60; x += 3) {
        ++columns;
        // Down the column from the sky to the face: the last sky pixel and the first face pixel bracket the edge.
        int y = kHeight - 1;
        while (y > 0 && redness(x, y) < 0.05f) --y;
        const float face = redness(x, y - 3), sky = redness(x, y + 3);
        ASSERT_GT(face - sky, 0.3f) << "column " << x;
        EXPECT_NEAR(redness(x, y - 6), face, 0.01f) << "column " << x;
        for (int dy = -1; dy <= 1; ++dy) {
            const float t = (redness(x, y + dy) - sky) / (face - sky);
            if (t > 0.15f && t < 0.85f) {
                ++smoothed;
                break;
            }
        }
    }
    EXPECT_GT(smoothed, columns / 2) << "the edge is a hard staircase";
}

}  // namespace
}  // namespace vekt
