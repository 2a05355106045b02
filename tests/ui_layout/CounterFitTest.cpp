/*
 * Checks the digit counters as a player sees them, on seven screen shapes. Shown turns the digit
 * pictures of a counter back into a string from their sprites and drawn positions, and fails on
 * the way if a digit leaves the box or overlaps its neighbour. The tests set values, run a frame
 * so that the pictures follow, and compare that string, the digit height and the arrangement of
 * the counters in rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "InterfaceLab.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/DigitCounter.h"

namespace vekt {
namespace {

// The name is used as the test's name, so it must be unique and without spaces or punctuation.
struct Screen {
    const char* name;
    int width;
    int height;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name << " " << s.width << "x" << s.height; }

class CounterFitTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        lab.Load();
        lab.app.Frame();
    }
    /// The digits the counter shows, read left to right from where they are drawn; "?" for a picture that is
    /// no digit, and a failure for a digit drawn outside the counter's box or over its neighbour.
    std::string Shown(const std::string& path) {
        auto& counter = lab.Get<DigitCounter>(path);
        const CanvasRect box = lab.Get<RectTransform>(path).Rect();
        std::vector<std::pair<CanvasRect, std::string>> drawn;
        // Empty references and inactive images are digits the counter does not show, so they add
        // nothing to the string.
        for (const Ref<Image>& image : counter.imgDigits) {
            if (!image || !image->gameObject().activeInHierarchy()) continue;
            const auto& sprites = counter.sprDigitTemplates;
            // A digit's value is the index of its sprite among the templates: the sprite at index
            // 7 reads as "7".
            const auto at = std::find(sprites.begin(), sprites.end(), image->sprite);
            drawn.emplace_back(image->rectTransform()->Rect(),
                               at == sprites.end() ? "?" : std::to_string(at - sprites.begin()));
        }
        // Sorting by left edge makes the result independent of the order in imgDigits, and the
        // overlap check below needs real neighbours next to each other.
        std::sort(drawn.begin(), drawn.end(),
                  [](const auto& a, const auto& b) { return a.first.min.x < b.first.min.x; });
        std::string shown;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const CanvasRect& r = drawn[i].first;
            EXPECT_TRUE(box.Contains(r.min) && box.Contains(r.max))
                << path << " digit " << i << " leaves its box";
            if (i > 0) {
                // Digits may touch; the small margin only absorbs floating-point error.
                EXPECT_LE(drawn[i - 1].first.max.x, r.min.x + 0.01f) << path << " digits overlap";
            }
            shown += drawn[i].second;
        }
        return shown;
    }

    InterfaceLab lab{LabOptions(GetParam().width, GetParam().height)};
};

TEST_P(CounterFitTest, TheGameTotalShowsEveryTotalInsideItsBox) {
    const std::string total = "Counters/Grid/AccumulatedBalls";
    // The values run from one digit to the ten of INT_MAX, 2147483647 for a 32-bit int. The total
    // is expected without leading zeros, so 7 reads "7", unlike the ball count in the next test.
    for (const int value : {0, 7, 999, 1005, 123456, 9999999, INT_MAX}) {
        SCOPED_TRACE(value);
        lab.Get<DigitCounter>(total).SetValue(value);
        lab.app.Frame();
        EXPECT_EQ(Shown(total), std::to_string(value));
    }
}

TEST_P(CounterFitTest, ShortTotalsKeepTheFullDigitSize) {
    const std::string total = "Counters/Grid/AccumulatedBalls";
    lab.Get<DigitCounter>(total).SetValue(1005);
    lab.Get<DigitCounter>("Counters/Grid/BallCount").SetValue(42);
    lab.app.Frame();
    const auto height = [&](const std::string& counter) {
        return lab.Get<DigitCounter>(counter).imgDigits[0]->rectTransform()->Rect().height();
    };
    // Four digits in the total must be as tall as the three of the ball count, so shrinking may
    // begin only with longer totals.
    EXPECT_FLOAT_EQ(height(total), height("Counters/Grid/BallCount"));
    EXPECT_EQ(Shown("Counters/Grid/BallCount"), "042");
}

// The six counters stand in one row on every landscape screen from 4:3 to 21:9 and in two rows on a portrait one,
// each inside the screen and clear of the button column on the right.
TEST_P(CounterFitTest, TheCountersTakeOneRowInLandscapeAndTwoInPortrait) {
    const Screen& screen = GetParam();
    std::vector<float> rowTops;
    const CanvasRect pause = lab.Get<RectTransform>("Controls/PauseButton").Rect();
    for (const char* name : {"AccumulatedBalls", "BallsDropped", "BallsCollected", "BallsDetained", "BallCount",
                             "ShakeCount"}) {
        const CanvasRect cell = lab.Get<RectTransform>(std::string("Counters/Grid/") + name).Rect();
        EXPECT_LE(cell.max.x, pause.min.x) << name << " runs under the pause button";
        EXPECT_GE(cell.min.x, 0.0f) << name;
        // Rows are counted by their distinct max.y edges, where a difference under one unit is the
        // same row. Edges at 100, 100.4 and 60 make two rows.
        if (std::none_of(rowTops.begin(), rowTops.end(), [&](float y) { return std::abs(y - cell.max.y) < 1.0f; })) {
            rowTops.push_back(cell.max.y);
        }
    }
    EXPECT_EQ(rowTops.size(), screen.width > screen.height ? 1u : 2u);
}

// Four of the shapes are wider than high and expect one row; the three portrait ones, down to the
// mild 3:4, expect two.
INSTANTIATE_TEST_SUITE_P(Screens, CounterFitTest,
                         ::testing::Values(Screen{"Portrait", 540, 960}, Screen{"Landscape", 960, 540},
                                           Screen{"Landscape4by3", 1024, 768}, Screen{"Landscape16by10", 1280, 800},
                                           Screen{"Landscape21by9", 2520, 1080}, Screen{"PortraitTall", 540, 1260},
                                           Screen{"Portrait3by4", 768, 1024}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vekt
