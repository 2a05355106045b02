/*
 * Checks where a GridLayoutGroup puts five children under different settings, and that later
 * changes move them. GridScene wraps a case's settings in scene text, one frame runs the layout,
 * and the children's rectangles are compared with the expected corners and the grid's own cell
 * size. Two more tests alter a grid that is already laid out and load a padding that has a wrong
 * key.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetLab.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "support/SceneText.h"

namespace vekt {

namespace {

// A 1080-wide grid at the top of a 1080 x 1920 canvas, 400 high, with five cells.
std::string GridScene(const std::string& settings) {
    // The settings are pasted in straight after a comma and before the closing brace, so they must
    // hold at least one JSON member and must not end in a comma.
    return R"({"objects":[{"name":"Canvas",
      "components":[{"type":"RectTransform"},{"type":"Canvas"},{"type":"CanvasScaler"}],
      "children":[{"name":"Grid","components":[
        {"type":"RectTransform","anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"sizeDelta":[0,400]},
        {"type":"GridLayoutGroup",)" + settings + R"(}],
        "children":[
          {"name":"C0","components":[{"type":"RectTransform"}]},
          {"name":"C1","components":[{"type":"RectTransform"}]},
          {"name":"C2","components":[{"type":"RectTransform"}]},
          {"name":"C3","components":[{"type":"RectTransform"}]},
          {"name":"C4","components":[{"type":"RectTransform"}]}]}]}]})";
}

struct GridCase {
    const char* name;
    const char* settings;
    // Top-left corners of the five cells in canvas units (the grid's top is at y = 1920).
    Vector2 corners[5];
};

// In the first case the columns step by 100 + 10, giving x = 5, 115, 225, and the second row lies
// 50 + 20 below 1913, at 1843. From the upper right, three columns take 320 units, so the first
// cell starts at 220. In the flexible case two cells take 840 of 1080 units and a third does not
// fit; centring leaves (1080 - 840) / 2 = 120 on the left. From the lower left, three rows are 300
// high, so the bottom row's top is at 1720.
const GridCase kGrids[] = {
    {"FixedColumnsFromTopLeft",
     R"("cellSize":[100,50],"spacing":[10,20],"padding":{"left":5,"top":7},"constraint":"FixedColumnCount","constraintCount":3)",
     {{5, 1913}, {115, 1913}, {225, 1913}, {5, 1843}, {115, 1843}}},
    {"FixedColumnsFromTopRight",
     R"("cellSize":[100,50],"spacing":[10,20],"startCorner":"UpperRight","constraint":"FixedColumnCount","constraintCount":3)",
     {{220, 1920}, {110, 1920}, {0, 1920}, {220, 1850}, {110, 1850}}},
    {"FixedRowsDownFirst",
     R"("cellSize":[100,50],"startAxis":"Vertical","constraint":"FixedRowCount","constraintCount":2)",
     {{0, 1920}, {0, 1870}, {100, 1920}, {100, 1870}, {200, 1920}}},
    {"FlexibleWrapsAtTheWidth",
     R"("cellSize":[400,100],"spacing":[40,0],"childAlignment":"UpperCenter")",
     {{120, 1920}, {560, 1920}, {120, 1820}, {560, 1820}, {120, 1720}}},
    {"FromBottomLeft",
     R"("cellSize":[100,100],"startCorner":"LowerLeft","constraint":"FixedColumnCount","constraintCount":2)",
     {{0, 1720}, {100, 1720}, {0, 1820}, {100, 1820}, {0, 1920}}},
};

// GoogleTest finds this by argument-dependent lookup and prints a case by its name instead of its
// raw bytes.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class GridLayoutGroupTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLayoutGroupTest, PlacesItsChildrenInCells) {
    Application app(ScreenOf(1080, 1920));
    const auto errors = BuildSceneText(GridScene(GetParam().settings), "lab");
    // The message is built only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    app.Frame();
    const auto& grid = *app.Scenes().Find("Canvas/Grid")->GetComponent<GridLayoutGroup>();
    for (int i = 0; i < 5; ++i) {
        const std::string path = "Canvas/Grid/C" + std::to_string(i);
        const CanvasRect r = app.Scenes().Find(path)->GetComponent<RectTransform>()->Rect();
        // y grows upwards, so a cell's top-left corner is made of min.x and max.y.
        EXPECT_NEAR(r.min.x, GetParam().corners[i].x, 0.01f) << path;
        EXPECT_NEAR(r.max.y, GetParam().corners[i].y, 0.01f) << path;
        EXPECT_NEAR(r.width(), grid.cellSize.x, 0.01f) << path;
        EXPECT_NEAR(r.height(), grid.cellSize.y, 0.01f) << path;
    }
}

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Widgets, GridLayoutGroupTest, ::testing::ValuesIn(kGrids),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridLayoutGroupChangesTest, NewCellSizeAndHiddenChildrenReflowOnTheNextFrame) {
    Application app(ScreenOf(1080, 1920));
    ASSERT_TRUE(
        BuildSceneText(
            GridScene(R"("cellSize":[100,50],"constraint":"FixedColumnCount","constraintCount":2)"), "lab")
            .empty());
    app.Frame();
    auto& grid = *app.Scenes().Find("Canvas/Grid")->GetComponent<GridLayoutGroup>();
    grid.cellSize = {200, 60};
    // With C0 hidden, C1 and C2 fill the first row and C3 starts the second, one new cell height
    // down: 1920 - 60 = 1860.
    app.Scenes().Find("Canvas/Grid/C0")->SetActive(false);
    app.Frame();
    const CanvasRect c1 = app.Scenes().Find("Canvas/Grid/C1")->GetComponent<RectTransform>()->Rect();
    const CanvasRect c3 = app.Scenes().Find("Canvas/Grid/C3")->GetComponent<RectTransform>()->Rect();
    EXPECT_NEAR(c1.min.x, 0, 0.01f) << "C1 takes the first cell";
    EXPECT_NEAR(c3.min.x, 0, 0.01f);
    EXPECT_NEAR(c3.max.y, 1860, 0.01f);
    EXPECT_NEAR(c3.width(), 200, 0.01f);
}

TEST(GridLayoutGroupChangesTest, MarginsWithAnUnknownSideAreASceneFault) {
    Application app(ScreenOf(1080, 1920));
    const auto errors = BuildSceneText(GridScene(R"("padding":{"left":5,"middle":3})"), "lab");
    // Exactly one error is expected, so the valid "left" beside the wrong key must not be reported
    // too.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().ToString().find("middle"), std::string::npos);
}

}  // namespace vekt
