#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetLab.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/FontLibrary.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextLayout.h"

namespace vekt {

namespace {

using Lines = std::vector<std::string>;

float WidthOf(const std::string& text, float size) { return TextLayout(text, size, 0, false, 1).Width(); }

}  // namespace

class TextLayoutTest : public WidgetLab {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* o = GameObject::Create("Text", canvas);
        rect = o->AddComponent<RectTransform>();
        text = o->AddComponent<Text>();
        text->fontSize = 40;
    }
    Lines LinesAt(const std::string& s, float width) {
        text->SetText(s);
        rect->sizeDelta = {width, 1000};
        return text->Lines();
    }
    RectTransform* rect = nullptr;
    Text* text = nullptr;
};

TEST_F(TextLayoutTest, LatinFromDejaVuAndChineseJapaneseFromTheFallback) {
    FontLibrary& fonts = FontLibrary::Instance();
    ASSERT_TRUE(fonts.HasFonts());
    EXPECT_EQ(fonts.Find(U'A').face, 0);
    EXPECT_EQ(fonts.Find(U'é').face, 0);
    for (char32_t c : {U'中', U'文', U'日', U'本', U'語', U'の', U'テ'}) {
        EXPECT_EQ(fonts.Find(c).face, 1) << static_cast<unsigned>(c);
        EXPECT_NE(fonts.Find(c).index, 0u) << static_cast<unsigned>(c);
    }
}

TEST_F(TextLayoutTest, WrapsAtSpacesBetweenCjkCharactersAndInsideOverlongWords) {
    const float size = 40;
    EXPECT_EQ(LinesAt("alpha beta gamma", WidthOf("alpha beta", size) + 1), (Lines{"alpha beta", "gamma"}));
    EXPECT_EQ(LinesAt("日本語のテキスト", WidthOf("日本語", size) + 1), (Lines{"日本語", "のテキ", "スト"}));
    EXPECT_EQ(LinesAt("abcdefghij", WidthOf("abcde", size) + 0.5f), (Lines{"abcde", "fghij"}));
    EXPECT_EQ(LinesAt("one\ntwo", 5000), (Lines{"one", "two"}));
    text->wrap = false;
    EXPECT_EQ(LinesAt("alpha beta gamma", 10), (Lines{"alpha beta gamma"}));
}

TEST_F(TextLayoutTest, DamagedUtf8ShowsReplacementCharacters) {
    EXPECT_EQ(LinesAt("a\xff" "b\xe4\xb8", 5000), (Lines{"a\xEF\xBF\xBD" "b\xEF\xBF\xBD"}));
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    text->SetText("a sentence long enough to need several lines");
    text->bestFit = true;
    text->minSize = 10;
    text->maxSize = 200;
    rect->sizeDelta = {300, 200};
    const int size = text->ResolvedFontSize();
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 200);
    auto fits = [&](int s) {
        TextLayout layout(text->text, static_cast<float>(s), 300, true, 1);
        return layout.Height() <= 200 && layout.Width() <= 300;
    };
    EXPECT_TRUE(fits(size));
    EXPECT_FALSE(fits(size + 1));

    text->SetText(std::string(4000, 'W'));
    EXPECT_EQ(text->ResolvedFontSize(), 10) << "nothing fits: the smallest size";
}

}  // namespace vekt
