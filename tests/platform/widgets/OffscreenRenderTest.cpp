/*
 * Renders a showcase canvas, saves it as a PNG screenshot and checks the pixels that come back.
 * The fixture opens a window so that there is a renderer; Shoot writes and reloads the picture,
 * and WhitePixels counts near-white pixels inside a widget's screen rectangle. The tests must
 * build the scene and run a frame before they shoot. Text is judged by the number of white pixels,
 * the radial fill and the sprite by the colour at chosen points.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WidgetLab.h"
#include "platform/render/RenderSystem.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/render/PngFile.h"
#include "platform/widgets/WidgetRenderer.h"

namespace vekt {

namespace {

// A portrait screen of 540 x 960 pixels, half the reference canvas: three white texts stacked from the top, a
// red quarter of a radial fill, and a sprite that is red above and blue below.
constexpr const char* kShowcase = R"({"objects":[{"name":"Canvas",
  "components":[{"type":"RectTransform"},{"type":"Canvas"},{"type":"CanvasScaler"}],
  "children":[
    {"name":"Chinese","components":[
      {"type":"RectTransform","anchorMin":[0,0.8],"anchorMax":[1,1],"sizeDelta":[0,0]},
      {"type":"Text","text":"中文","fontSize":200,"alignment":"MiddleCenter"}]},
    {"name":"Japanese","components":[
      {"type":"RectTransform","anchorMin":[0,0.6],"anchorMax":[1,0.8],"sizeDelta":[0,0]},
      {"type":"Text","text":"日本語","fontSize":200,"alignment":"MiddleCenter"}]},
    {"name":"Latin","components":[
      {"type":"RectTransform","anchorMin":[0,0.4],"anchorMax":[1,0.6],"sizeDelta":[0,0]},
      {"type":"Text","text":"Vekt gQ","fontSize":160,"alignment":"MiddleCenter"}]},
    {"name":"Radial","components":[
      {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[0.5,0.4],"sizeDelta":[-100,-100]},
      {"type":"Image","color":[1,0,0,1],"fill":true,"fillMethod":"Radial360","fillAmount":0.25}]},
    {"name":"Sprite","components":[
      {"type":"RectTransform","anchorMin":[0.5,0],"anchorMax":[1,0.4],"sizeDelta":[-100,-100]},
      {"type":"Image","sprite":"sprites/lab/redtop.png"}]}
  ]}]})";

// Four bytes a pixel in RGBA order, with the top row stored first. At therefore turns y over: in a
// picture 960 high, y = 0 reads row 959. The position must lie inside the picture, as the pointer
// is worked out from it directly.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    // y counts up from the bottom, as screen positions do.
    const unsigned char* At(int x, int y) const { return pixels.data() + ((height - 1 - y) * width + x) * 4; }
};

class OffscreenRenderTest : public WidgetLab {
protected:
    // The base class needs its options before this constructor's body could run, so a lambda
    // called on the spot fills them in.
    OffscreenRenderTest() : WidgetLab([] {
        ApplicationOptions o = ScreenOf(540, 960);
        o.openWindow = true;
        return o;
    }()) {}

    // The picture goes out through a reference because GoogleTest's ASSERT macros can be used only
    // in functions that return void.
    void Shoot(Picture& picture, const std::string& name) {
        const auto path = std::filesystem::path(::testing::TempDir()) / ("vekt-widgets-" + name + ".png");
        ASSERT_TRUE(app.Renderer()->SaveScreenshot(path));
        auto image = ReadImageFile(path);
        ASSERT_TRUE(image);
        picture.width = image->width;
        picture.height = image->height;
        picture.pixels = std::move(image->rgba);
        // The file must have the screen's exact size, since the tests use screen positions as
        // pixel positions without scaling.
        ASSERT_EQ(picture.width, 540);
        ASSERT_EQ(picture.height, 960);
    }
    // Pixels inside the widget's rectangle close to white.
    int WhitePixels(const Picture& p, const std::string& path) {
        // ScreenRect is in pixels, not canvas units, so its corners can index the picture. The
        // upper bounds are left out: a rectangle reaching x = 540 is read up to 539.
        const CanvasRect r = Get<RectTransform>(path).ScreenRect();
        int count = 0;
        for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
            for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
                const unsigned char* c = p.At(x, y);
                // All three channels must be high, so pure red or pure blue does not count as
                // white.
                if (c[0] > 200 && c[1] > 200 && c[2] > 200) ++count;
            }
        }
        return count;
    }
};

}  // namespace

TEST_F(OffscreenRenderTest, ChineseJapaneseAndLatinTextsPutGlyphPixelsOnScreen) {
    // Without a renderer there is nothing to shoot, so the test stops here instead of following a
    // null pointer.
    ASSERT_NE(app.Renderer(), nullptr) << "no offscreen window";
    Build(kShowcase);
    app.Frame();
    app.Frame();
    Picture shot;
    Shoot(shot, "showcase");
    // Each text's glyphs cover a good part of its 540 x 192 band, and nothing white lies outside the texts.
    for (const char* text : {"Canvas/Chinese", "Canvas/Japanese", "Canvas/Latin"}) {
        // The floor is about two percent of the band's 103,680 pixels; an empty band would count
        // 0.
        EXPECT_GT(WhitePixels(shot, text), 2000) << text;
    }
    EXPECT_EQ(WhitePixels(shot, "Canvas/Radial"), 0);
    // Five widgets in at most two draws: the three texts and the plain radial image share one,
    // which leaves one for the sprite.
    EXPECT_LE(WidgetRenderer::LastDrawCalls(), 2) << "texts and plain images share the atlas draw";

    // The quarter sweep from the top, clockwise, fills the top-right quarter only.
    const CanvasRect radial = Get<RectTransform>("Canvas/Radial").ScreenRect();
    const Vector2 mid = radial.center();
    // The radial image is 220 x 334 pixels, so points 30 pixels from its centre in each direction
    // lie well inside it. Three of the four quarters are sampled.
    const unsigned char* topRight = shot.At(static_cast<int>(mid.x + 30), static_cast<int>(mid.y + 30));
    const unsigned char* topLeft = shot.At(static_cast<int>(mid.x - 30), static_cast<int>(mid.y + 30));
    const unsigned char* bottomRight = shot.At(static_cast<int>(mid.x + 30), static_cast<int>(mid.y - 30));
    EXPECT_GT(topRight[0], 200);
    // Low green together with high red tells the fill from white, which is high in both.
    EXPECT_LT(topRight[1], 50);
    EXPECT_LT(topLeft[0], 200);
    EXPECT_LT(bottomRight[0], 200);

    // The sprite keeps its top up.
    const CanvasRect sprite = Get<RectTransform>("Canvas/Sprite").ScreenRect();
    // Both samples lie 10 pixels inside the sprite's edges, one near the top and one near the
    // bottom. A picture drawn upside down would swap red and blue.
    const unsigned char* upper = shot.At(static_cast<int>(sprite.center().x), static_cast<int>(sprite.max.y - 10));
    const unsigned char* lower = shot.At(static_cast<int>(sprite.center().x), static_cast<int>(sprite.min.y + 10));
    EXPECT_GT(upper[0], 200);
    EXPECT_LT(upper[2], 50);
    EXPECT_LT(lower[0], 50);
    EXPECT_GT(lower[2], 200);
}

TEST_F(OffscreenRenderTest, TextSwitchedOffIsNotDrawn) {
    ASSERT_NE(app.Renderer(), nullptr) << "no offscreen window";
    Build(kShowcase);
    // The texts are switched off before the first frame, so no earlier frame has drawn them.
    for (const char* text : {"Canvas/Chinese", "Canvas/Japanese", "Canvas/Latin"}) Get<Text>(text).enabled = false;
    app.Frame();
    Picture shot;
    Shoot(shot, "texts-off");
    for (const char* text : {"Canvas/Chinese", "Canvas/Japanese", "Canvas/Latin"}) {
        EXPECT_EQ(WhitePixels(shot, text), 0) << text;
    }
    const CanvasRect radial = Get<RectTransform>("Canvas/Radial").ScreenRect();
    // This point is 5 pixels in from the top right corner, within the quarter that is filled. It
    // shows that the zero counts above do not come from an empty picture.
    EXPECT_GT(shot.At(static_cast<int>(radial.max.x - 5), static_cast<int>(radial.max.y - 5))[0], 200)
        << "the rest of the canvas is still drawn";
}

}  // namespace vekt
