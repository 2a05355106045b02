#include "PropLab.h"
#include "ambient/RowController.h"
#include "ambient/SpinController.h"
#include "platform/scene/Transform.h"

namespace vekt {
namespace {

// Each prop's own object carries the renderer that decides whether it moves; the ones without a renderer have
// only a bare item. "Behind" places put the renderers behind the camera.
constexpr const char* kProps = R"({"objects":[
  {"name":"Camera","components":[{"type":"Camera","fieldOfView":60}]},
  {"name":"Spinner","position":[0,0,6],"components":[{"type":"MeshRenderer","mesh":"cube"},
    {"type":"SpinController","spinningItemPath":"Blades"}],"children":[{"name":"Blades"}]},
  {"name":"Rocker","position":[1,0,6],"components":[{"type":"MeshRenderer","mesh":"cube"},
    {"type":"RowController","rowingItemPath":"Arm"}],"children":[{"name":"Arm"}]},
  {"name":"BareSpinner","position":[0,0,-6],"components":[{"type":"SpinController","spinningItemPath":"Blades"}],
    "children":[{"name":"Blades"}]},
  {"name":"BareRocker","position":[1,0,-6],"components":[{"type":"RowController","rowingItemPath":"Arm"}],
    "children":[{"name":"Arm"}]}
]})";

class PropVisibilityTest : public PropLab {
  protected:
    PropVisibilityTest() : PropLab(true) {}
    Quaternion Item(const char* path) { return Find(path)->transform().localRotation(); }
    /// How far each item turned over the given seconds.
    void Measure(float seconds, float& spinner, float& rocker, float& bareSpinner, float& bareRocker) {
        const Quaternion a = Item("Spinner/Blades"), b = Item("Rocker/Arm");
        const Quaternion c = Item("BareSpinner/Blades"), d = Item("BareRocker/Arm");
        Run(seconds);
        spinner = Quaternion::Angle(a, Item("Spinner/Blades"));
        rocker = Quaternion::Angle(b, Item("Rocker/Arm"));
        bareSpinner = Quaternion::Angle(c, Item("BareSpinner/Blades"));
        bareRocker = Quaternion::Angle(d, Item("BareRocker/Arm"));
    }
};

TEST_F(PropVisibilityTest, PropsMoveWhileTheirRendererIsSeenAndAlwaysWithoutOne) {
    ASSERT_TRUE(app.Renderer());
    Build(kProps);
    app.StepFrames(2);
    EXPECT_TRUE(Get<SpinController>("Spinner")->IsVisible());
    EXPECT_TRUE(Get<RowController>("BareRocker")->IsVisible());
    float spinner = 0, rocker = 0, bareSpinner = 0, bareRocker = 0;
    Measure(0.5f, spinner, rocker, bareSpinner, bareRocker);
    EXPECT_NEAR(spinner, 60.0f, 1.0f);
    EXPECT_GT(rocker, 1.0f);
    EXPECT_NEAR(bareSpinner, 60.0f, 1.0f) << "behind the camera, but with no renderer to ask";
    EXPECT_GT(bareRocker, 1.0f);

    // Out of view the two with renderers hold still; the bare ones go on.
    Find("Spinner")->transform().SetPosition({0, 0, -6});
    Find("Rocker")->transform().SetPosition({1, 0, -6});
    app.StepFrames(2);
    EXPECT_FALSE(Get<SpinController>("Spinner")->IsVisible());
    EXPECT_FALSE(Get<RowController>("Rocker")->IsVisible());
    Measure(0.5f, spinner, rocker, bareSpinner, bareRocker);
    EXPECT_EQ(spinner, 0.0f);
    EXPECT_EQ(rocker, 0.0f);
    EXPECT_NEAR(bareSpinner, 60.0f, 1.0f);
    EXPECT_GT(bareRocker, 1.0f);

    // Back in view, the spinner carries on from the angle it kept.
    Find("Spinner")->transform().SetPosition({0, 0, 6});
    app.StepFrames(2);
    Measure(0.5f, spinner, rocker, bareSpinner, bareRocker);
    EXPECT_NEAR(spinner, 60.0f, 1.0f);
}

}  // namespace
}  // namespace vekt
