/*
 * Checks how anchors, pivot, position and size become rectangles, and when components are told
 * that a size has changed. Place and MakeCanvas build widgets in code, and a table of placements
 * is checked on several screen sizes. A SizeProbe on a widget counts the notices it gets, so the
 * later tests change one thing, run a frame and compare the running totals. The first frame sets
 * the size that later ones are compared with, so it has to run before the change under test.
 */
#include <gtest/gtest.h>

#include "WidgetLab.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/RectTransform.h"

namespace vekt {

namespace {

struct Placement {
    const char* name;
    // Anchors and pivot are fractions, of the parent's and of the widget's own rectangle; position
    // and size delta are in canvas units.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Expected corners on a 1080 x 1920 canvas (portrait) and on a 1920 x 1080 one (landscape).
    CanvasRect portrait, landscape;
};

// Size is the span between the anchors plus sizeDelta, and the pivot sits at the anchor point
// moved by anchoredPosition. In the last portrait row the width is 1080 + 0; the pivot is at 0.5 x
// 1920 + 100 = 1060 and, as pivot y is 1, that is the top edge, so the bottom is 80 lower at 980.
// With stretched anchors a negative delta is a margin: -40 leaves 20 units on either side.
const Placement kPlacements[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
     {{440, 910}, {640, 1010}}, {{860, 490}, {1060, 590}}},
    {"top left, pivot at its top left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50},
     {{10, 1850}, {110, 1900}}, {{10, 1010}, {110, 1060}}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60},
     {{20, 30}, {1060, 1890}}, {{20, 30}, {1900, 1050}}},
    {"bottom right, pivot at its bottom right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50},
     {{1025, 5}, {1075, 55}}, {{1865, 5}, {1915, 55}}},
    {"stretched across, hung from the middle", {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, 100}, {0, 80},
     {{0, 980}, {1080, 1060}}, {{0, 560}, {1920, 640}}},
};

void ExpectRect(const CanvasRect& actual, const CanvasRect& expected, const char* what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f) << what;
}

// Counts size notices reaching its object.
class SizeProbe : public Component {
public:
    // Never set back to zero, so the tests compare running totals.
    int notices = 0;
    void OnRectTransformDimensionsChange() override { ++notices; }
};

RectTransform* Place(GameObject& parent, const Placement& p) {
    auto* rt = GameObject::Create(p.name, &parent)->AddComponent<RectTransform>();
    rt->anchorMin = p.anchorMin;
    rt->anchorMax = p.anchorMax;
    rt->pivot = p.pivot;
    rt->anchoredPosition = p.anchoredPosition;
    rt->sizeDelta = p.sizeDelta;
    return rt;
}

// The scaler keeps its default reference resolutions, and the expected numbers rely on them: 1080
// x 1920 for portrait and 1920 x 1080 for landscape.
GameObject& MakeCanvas() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    return *root;
}

}  // namespace

struct ScreenCase {
    const char* name;
    int width, height;
    // The screen's width divided by the reference width: 540 / 1080 = 0.5, and 1280 / 1920 = 2/3.
    float scale;  // pixels per canvas unit
    bool portrait;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class RectMathsTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RectMathsTest, AnchorsAndPivotPlaceRectanglesOnTheReferenceCanvas) {
    const ScreenCase& screen = GetParam();
    Application app(ScreenOf(screen.width, screen.height));
    GameObject& canvas = MakeCanvas();
    EXPECT_NEAR(canvas.GetComponent<Canvas>()->ScaleFactor(), screen.scale, 1e-4f);
    // The canvas keeps its reference size however many pixels the screen has, which is why one
    // pair of expected rectangles serves every screen case.
    const Vector2 size = canvas.GetComponent<Canvas>()->Size();
    EXPECT_NEAR(size.x, screen.portrait ? 1080 : 1920, 0.01f);
    EXPECT_NEAR(size.y, screen.portrait ? 1920 : 1080, 0.01f);
    for (const Placement& p : kPlacements) {
        RectTransform* rt = Place(canvas, p);
        const CanvasRect expected = screen.portrait ? p.portrait : p.landscape;
        // No frame has run since the fields were set, so Rect must work from their current values.
        ExpectRect(rt->Rect(), expected, p.name);
        // Screen rectangles are the same corners in pixels. On the half-size screen the centred
        // widget's 440..640 becomes 220..320.
        ExpectRect(rt->ScreenRect(), CanvasRect{expected.min * screen.scale, expected.max * screen.scale}, p.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Widgets, RectMathsTest,
                         ::testing::Values(ScreenCase{"PortraitHalf", 540, 960, 0.5f, true},
                                           ScreenCase{"PortraitExact", 1080, 1920, 1.0f, true},
                                           ScreenCase{"LandscapeExact", 1920, 1080, 1.0f, false},
                                           ScreenCase{"Landscape720", 1280, 720, 2.0f / 3.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransformTest, ChildSitsInItsParentsRectangleAndSizeSetsAlongOneAxis) {
    Application app(ScreenOf(1080, 1920));
    GameObject& canvas = MakeCanvas();
    RectTransform* panel = Place(canvas, kPlacements[0]);  // 440..640 x 910..1010
    auto* child = GameObject::Create("Child", &panel->gameObject())->AddComponent<RectTransform>();
    child->anchorMin = {0, 0};
    child->anchorMax = {1, 0};
    child->pivot = {0, 0};
    child->sizeDelta = {-20, 30};
    // The child spans the panel's bottom edge: 200 - 20 = 180 wide and 30 high. With its pivot at
    // the bottom left it starts at the panel's corner (440, 910), and the whole margin falls on
    // the right.
    ExpectRect(child->Rect(), {{440, 910}, {620, 940}}, "child");

    // The anchors span the panel's 200 units, yet 50 is the final width, not an amount added to
    // that span as sizeDelta would be.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    EXPECT_NEAR(child->Size().x, 50, 0.01f);
    EXPECT_NEAR(child->Size().y, 40, 0.01f);
    // The local rectangle is measured from the pivot, so its corner is at zero wherever the panel
    // lies.
    ExpectRect(child->LocalRect(), {{0, 0}, {50, 40}}, "local, pivot at its bottom left");
}

TEST(RectTransformTest, SizeNoticeReachesComponentsWhenTheSizeChangesOnly) {
    Application app(ScreenOf(1920, 1080));
    GameObject& canvas = MakeCanvas();
    RectTransform* fixed = Place(canvas, kPlacements[0]);
    RectTransform* stretched = Place(canvas, kPlacements[2]);
    auto* fixedProbe = fixed->gameObject().AddComponent<SizeProbe>();
    auto* stretchedProbe = stretched->gameObject().AddComponent<SizeProbe>();
    app.Frame();
    EXPECT_EQ(fixedProbe->notices, 0) << "a widget's first size is not a change";

    fixed->anchoredPosition = {300, 300};
    app.Frame();
    EXPECT_EQ(fixedProbe->notices, 0) << "moving is not resizing";

    fixed->sizeDelta = {201, 100};
    app.Frame();
    // A second frame without a change shows that the notice is not repeated.
    app.Frame();
    EXPECT_EQ(fixedProbe->notices, 1);

    // A new reference resolution changes the canvas's size: only the stretched widget changes with it.
    canvas.GetComponent<CanvasScaler>()->referenceResolutionLandscape = {960, 540};
    app.Frame();
    EXPECT_EQ(stretchedProbe->notices, 1);
    EXPECT_EQ(fixedProbe->notices, 1);

    // Hidden objects hear nothing; shown again they hear of the change they missed.
    stretched->gameObject().SetActive(false);
    canvas.GetComponent<CanvasScaler>()->referenceResolutionLandscape = {1920, 1080};
    app.Frame();
    EXPECT_EQ(stretchedProbe->notices, 1);
    // The last size it was told of is 920 x 480 and it is 1880 x 1020 again, so the notice is due
    // on the first frame after it is shown.
    stretched->gameObject().SetActive(true);
    app.Frame();
    EXPECT_EQ(stretchedProbe->notices, 2);
}

TEST(RectTransformTest, AChangeReachesTheWidgetsThatFollowItAndNoOthers) {
    Application app(ScreenOf(1080, 1920));
    GameObject& canvas = MakeCanvas();
    RectTransform* panel = Place(canvas, kPlacements[0]);  // 200 x 100, centred
    const auto stretch = [](GameObject& parent, const char* name) {
        auto* rt = GameObject::Create(name, &parent)->AddComponent<RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {-10, -10};
        return rt;
    };
    // Each stretched level is 10 units smaller than its parent: the panel is 200 x 100, Inner 190
    // x 90 and Innermost 180 x 80.
    RectTransform* inner = stretch(panel->gameObject(), "Inner");
    // An object without a rectangle between two widgets passes its parent's rectangle on.
    GameObject* plain = GameObject::Create("Plain", &inner->gameObject());
    RectTransform* innermost = stretch(*plain, "Innermost");
    // Fixed size, hung from the inner widget's top right corner.
    auto* badge = GameObject::Create("Badge", &inner->gameObject())->AddComponent<RectTransform>();
    // Both anchors and the pivot are set to the same corner, so the badge's top right corner stays
    // on Inner's.
    badge->anchorMin = badge->anchorMax = badge->pivot = {1, 1};
    badge->sizeDelta = {20, 20};
    auto* innerProbe = inner->gameObject().AddComponent<SizeProbe>();
    auto* innermostProbe = innermost->gameObject().AddComponent<SizeProbe>();
    auto* badgeProbe = badge->gameObject().AddComponent<SizeProbe>();
    app.Frame();
    app.Frame();
    EXPECT_EQ(innerProbe->notices + innermostProbe->notices + badgeProbe->notices, 0) << "nothing changed";

    // Inner grows to 290 x 190 and Innermost to 280 x 180. Inner's top right corner is then at
    // (685, 1055), and the badge of 20 x 20 reaches back from there to (665, 1035).
    panel->sizeDelta = {300, 200};
    app.Frame();
    EXPECT_EQ(innerProbe->notices, 1);
    EXPECT_EQ(innermostProbe->notices, 1) << "two levels down, through an object without a rectangle";
    EXPECT_NEAR(innermost->Size().x, 280, 0.01f);
    EXPECT_EQ(badgeProbe->notices, 0) << "the badge keeps its size";
    ExpectRect(badge->Rect(), {{665, 1035}, {685, 1055}}, "the badge follows the corner it hangs from");

    // Half of the panel's 300 units is 150, so Inner is 140 wide and Innermost 130. The badge's
    // corner is still Inner's, and its size does not change.
    inner->anchorMin = {0.5f, 0};
    app.Frame();
    EXPECT_EQ(innerProbe->notices, 2) << "new anchors, new size";
    EXPECT_EQ(innermostProbe->notices, 2);
    EXPECT_NEAR(innermost->Size().x, 130, 0.01f);
    EXPECT_EQ(badgeProbe->notices, 0);
    app.Frame();
    EXPECT_EQ(innerProbe->notices + innermostProbe->notices, 4) << "each change is told once";
}

TEST(RectTransformTest, ReparentingToAnotherParentSendsTheNotice) {
    Application app(ScreenOf(1080, 1920));
    GameObject& canvas = MakeCanvas();
    RectTransform* small = Place(canvas, kPlacements[0]);
    RectTransform* big = Place(canvas, kPlacements[2]);
    auto* child = GameObject::Create("Child", &small->gameObject())->AddComponent<RectTransform>();
    child->anchorMin = {0, 0};
    child->anchorMax = {1, 1};
    child->sizeDelta = {0, 0};
    auto* probe = child->gameObject().AddComponent<SizeProbe>();
    // This frame records the child's first size, 200 x 100, before the move.
    app.Frame();
    // None of the child's own fields change. Its size grows because the anchors now span a parent
    // of 1080 - 40 = 1040 units, and the notice has to come from that.
    child->transform().SetParent(&big->transform());
    app.Frame();
    EXPECT_EQ(probe->notices, 1);
    EXPECT_NEAR(child->Size().x, 1040, 0.01f);
}

}  // namespace vekt
