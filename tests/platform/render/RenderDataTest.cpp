/*
 * Checks the data side of rendering without a window: what scene text sets on renderers, cameras
 * and materials, the shape of the built-in meshes, and the motion of the follow camera. Scene
 * tests pass JSON through Build(), run a frame where components have to act, then read the
 * components back. Materials and meshes are also loaded directly, with faults reported through an
 * error string.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/core/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCameraRig.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

// Compares axis by axis without stopping, so one failure still shows the other axes.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Headless: no window, so nothing is drawn and nothing is seen, but the data side works.
class RenderDataTest : public ::testing::Test {
protected:
  // Returns the errors instead of asserting on them, since one test expects faults and examines
  // them.
  std::vector<LoadError> Build(const std::string& text) { return BuildSceneText(text, "lab"); }
  Application app;
};

TEST_F(RenderDataTest, SceneDataSetsRendererMaterialAndCamera) {
    ASSERT_TRUE(Build(R"({"objects":[
        {"name":"Cam","components":[{"type":"Camera","fieldOfView":40,"background":"#336699"}]},
        {"name":"Ball","components":[{"type":"MeshRenderer","mesh":"sphere","material":"materials/lab/red.json",
                                      "instanced":true,"castShadows":false}]}]})")
                    .empty());
    app.Frame();
    auto* renderer = app.Scenes().Find("Ball")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer->GetMaterial());
    EXPECT_EQ(renderer->GetMaterial()->name, "red");
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->color.r, 0.9f);
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->roughness, 0.6f);
    // Compares identity, not contents: the direct load must give the object the renderer already
    // holds.
    EXPECT_EQ(renderer->GetMaterial(), Material::Load("materials/lab/red.json")) << "loaded once, then shared";
    EXPECT_TRUE(renderer->instanced);
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_FALSE(renderer->IsVisible()) << "nothing is seen without a window";

    const auto other = Material::Load("materials/lab/floor.json");
    renderer->SetMaterial(other);
    EXPECT_EQ(renderer->GetMaterial(), other);

    ASSERT_EQ(Camera::Main(), app.Scenes().Find("Cam")->GetComponent<Camera>());
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 40.0f);
    // The last two hex digits are blue: 0x99 is 153, and 153 / 255 = 0.6, stored with no further
    // conversion.
    EXPECT_FLOAT_EQ(Camera::Main()->background.b, 0x99 / 255.0f);
    app.Scenes().Find("Cam")->SetActive(false);
    // The only camera is now inactive, and an inactive one does not count as main.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderDataTest, BadMaterialPathsAreSceneFaults) {
    const auto errors = Build(R"({"objects":[
        {"name":"A","components":[{"type":"MeshRenderer","material":"materials/lab/none.json"}]},
        {"name":"B","components":[{"type":"MeshRenderer","material":3}]}]})");
    // Both faults come from one build, in scene order: the bad renderer on A does not keep B from
    // being checked.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].message.find("materials/lab/none.json"), std::string::npos) << errors[0].ToString();
    EXPECT_EQ(errors[1].message, "expected the path of a material");
    std::string error;
    EXPECT_EQ(Material::Load("materials/lab/none.json", &error), nullptr);
    EXPECT_FALSE(error.empty());
    const auto textured = Material::Load("materials/lab/textured.json");
    ASSERT_TRUE(textured);
    EXPECT_EQ(textured->texture, "sprites/digit_0.png");
}

TEST_F(RenderDataTest, MeshesAreClosedOutwardFacingAndSpheresHaveCoarseLevels) {
    for (const char* name : {"sphere", "cube", "cylinder", "plane", "quad"}) {
        SCOPED_TRACE(name);
        const auto mesh = Mesh::Get(name);
        ASSERT_TRUE(mesh);
        for (const MeshLevel& level : mesh->levels) {
            // Whole triangles only, so that i + 1 and i + 2 below stay in range.
            ASSERT_EQ(level.indices.size() % 3, 0u);
            // Every triangle winds counter-clockwise seen from the side its normals point to.
            for (std::size_t i = 0; i < level.indices.size(); i += 3) {
                const auto& a = level.vertices[level.indices[i]];
                const auto& b = level.vertices[level.indices[i + 1]];
                const auto& c = level.vertices[level.indices[i + 2]];
                const Vector3 pa{a.position[0], a.position[1], a.position[2]};
                const Vector3 pb{b.position[0], b.position[1], b.position[2]};
                const Vector3 pc{c.position[0], c.position[1], c.position[2]};
                // The sum of the three normals is enough, as only the sign of the dot product
                // counts.
                const Vector3 n{a.normal[0] + b.normal[0] + c.normal[0], a.normal[1] + b.normal[1] + c.normal[1],
                                a.normal[2] + b.normal[2] + c.normal[2]};
                // For corners (0,0,0), (1,0,0), (0,1,0) the cross product is (0,0,1), and normals
                // along +z give 3. Swapping two corners gives -3, and a triangle without area
                // gives 0, so both fail.
                ASSERT_GT(Vector3::Dot(Vector3::Cross(pb - pa, pc - pa), n), 0.0f) << "triangle " << i / 3;
            }
        }
    }
    const auto sphere = Mesh::Get("sphere");
    ExpectNear(sphere->bounds.extents, {0.5f, 0.5f, 0.5f});
    // Extents are half sizes: the cylinder is 1 wide and 2 high, the plane 10 by 10 and flat.
    ExpectNear(Mesh::Get("cylinder")->bounds.extents, {0.5f, 1.0f, 0.5f});
    ExpectNear(Mesh::Get("plane")->bounds.extents, {5.0f, 0.0f, 5.0f});
    EXPECT_GT(sphere->levels.front().TriangleCount(), 1000u);
    // Levels run from fine to coarse, and the result is an index into them: size 1000 picks level
    // 0, while 69 must already pick one of at most 80 triangles.
    EXPECT_LE(sphere->levels[static_cast<std::size_t>(sphere->LevelForScreenSize(69))].TriangleCount(), 80u);
    EXPECT_EQ(sphere->LevelForScreenSize(1000), 0);
    EXPECT_EQ(Mesh::Get("cube")->LevelForScreenSize(1), 0) << "one level only";
    std::string error;
    EXPECT_EQ(Mesh::Get("meshes/none.obj", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(RenderDataTest, FollowRigKeepsItsOffsetLooksAtTheTargetAndOrbitsWithItsParent) {
    // Target and pivot share a position, so turning the pivot swings the camera round the target.
    ASSERT_TRUE(Build(R"({"objects":[
        {"name":"Target","position":[1,0,2]},
        {"name":"Pivot","position":[1,0,2],"children":[
          {"name":"Cam","components":[{"type":"Camera"},
            {"type":"FollowCameraRig","lookAt":"Target","followOffset":[0,3,-10],"fieldOfView":35}]}]}]})")
                    .empty());
    GameObject* cam = app.Scenes().Find("Pivot/Cam");
    auto* rig = cam->GetComponent<FollowCameraRig>();
    app.Frame();
    // Target plus offset: (1,0,2) + (0,3,-10) = (1,3,-8). Looking back from there gives the
    // direction (0,-3,10).
    ExpectNear(cam->transform().position(), {1, 3, -8});
    ExpectNear(cam->transform().Forward(), Vector3{0, -3, 10}.Normalized());
    EXPECT_FLOAT_EQ(cam->GetComponent<Camera>()->fieldOfView, 35.0f);

    // Turning the pivot a quarter turn about Y carries the camera round the target.
    app.Scenes().Find("Pivot")->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    rig->SetFollowOffset({0, 0, -5});
    rig->fieldOfView = 70;
    app.Frame();
    // The quarter turn takes the offset (0,0,-5) to (-5,0,0), and (1,0,2) plus that is (-4,0,2),
    // from where the target lies along +x.
    ExpectNear(cam->transform().position(), {-4, 0, 2});
    ExpectNear(cam->transform().Forward(), {1, 0, 0});
    EXPECT_FLOAT_EQ(cam->GetComponent<Camera>()->fieldOfView, 70.0f);

    // Without a target the camera stays where it was put.
    rig->SetLookAt(nullptr);
    EXPECT_FALSE(rig->LookAt());
    // Moved before the frame, so a rig that still steered the camera would overwrite this
    // position.
    cam->transform().SetPosition({7, 7, 7});
    app.Frame();
    ExpectNear(cam->transform().position(), {7, 7, 7});
}

}  // namespace
}  // namespace vekt
