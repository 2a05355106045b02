/*
 * Loads a PNG through the sprite cache and checks its pixel buffer as four bytes per pixel, then
 * builds scenes that name a bad image and expects exactly one error naming both the cause and the
 * sprite field.
 */
#include <gtest/gtest.h>

#include "WidgetLab.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Sprite.h"
#include "support/SceneText.h"

namespace vekt {

TEST(SpriteTest, LoadsPngPixelsTopRowFirstAndCachesThem) {
    auto sprite = Sprite::Load("sprites/lab/redtop.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 8);
    EXPECT_EQ(sprite->height, 8);
    ASSERT_EQ(sprite->pixels.size(), 8u * 8u * 4u);
    EXPECT_EQ(sprite->pixels[0], 255) << "top row red";
    // Row 7 of 8 pixels at 4 bytes each starts at byte 224, the first pixel of the last row, and
    // adding 2 reaches its blue byte.
    EXPECT_EQ(sprite->pixels[(7 * 8) * 4 + 2], 255) << "bottom row blue";
    EXPECT_EQ(Sprite::Load("sprites/lab/redtop.png"), sprite);
}

TEST(SpriteTest, MissingOrDamagedSpriteInSceneDataIsALoadFault) {
    Application app(ScreenOf(540, 960));
    struct Case {
        const char* path;
        const char* fault;
    };
    for (const Case c : {Case{"sprites/lab/none.png", "no sprite"},
                         Case{"fonts/DejaVuSans.LICENSE.txt", "not a readable PNG"}}) {
        const std::string scene = std::string(R"({"objects":[{"name":"I","components":[{"type":"Image","sprite":")") +
                                  c.path + R"("}]}]})";
        const auto errors = BuildSceneText(scene, "lab");
        ASSERT_EQ(errors.size(), 1u) << c.path;
        EXPECT_NE(errors.front().ToString().find(c.fault), std::string::npos) << errors.front().ToString();
        EXPECT_NE(errors.front().ToString().find("sprite"), std::string::npos);
    }
}

}  // namespace vekt
