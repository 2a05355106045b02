/*
 * Checks how text is split into lines, which font face supplies a character, and how the best-fit
 * size is chosen. The fixture keeps one text object under a canvas; tests give it a string and a
 * width and compare the lines it returns. Widths are measured from a sample string instead of
 * being written as pixel counts, so the expected breaks follow the loaded fonts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetLab.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/FontLibrary.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Utf8.h"

namespace vekt {

namespace {

using Lines = std::vector<std::string>;

// Measures with no width limit and wrapping off, so the result is the natural width of the text on
// one line.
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
    // Reuses the same text object on each call, so settings such as wrap carry over from one call
    // to the next within a test. The height of 1000 is fixed and only the width varies.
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
    // Five characters fit, but breaking after テ would split the katakana word テキスト, so the break
    // moves back and the whole word goes to the second line.
    EXPECT_EQ(LinesAt("日本語のテキスト", WidthOf("日本語のテ", size) + 1), (Lines{"日本語の", "テキスト"}));
    // A single word wider than the line has no break point, so it is cut where the width runs out,
    // here after five letters.
    EXPECT_EQ(LinesAt("abcdefghij", WidthOf("abcde", size) + 0.5f), (Lines{"abcde", "fghij"}));
    EXPECT_EQ(LinesAt("one\ntwo", 5000), (Lines{"one", "two"}));
    // With wrapping off, a width of 10 no longer has any effect on the lines.
    text->wrap = false;
    EXPECT_EQ(LinesAt("alpha beta gamma", 10), (Lines{"alpha beta gamma"}));
}

TEST_F(TextLayoutTest, BreaksFollowTheChineseAndJapaneseRulesForLineStartsAndEnds) {
    const float size = 40;
    // Each case puts a forbidden break right after the part that fits. For まちょっと, three characters
    // fit, but neither っ nor ょ may start a line, so the break retreats to just after ま.
    const struct Case {
        const char* text;
        const char* fits;  // the widest start that fits the width
        Lines lines;
    } cases[] = {
        {"もらいますか？", "もらいますか", {"もらいます", "か？"}},
        {"見てね、ボール", "見てね", {"見て", "ね、", "ボール"}},
        {"これはボールです", "これはボ", {"これは", "ボールで", "す"}},
        {"まちょっと", "まちょ", {"ま", "ちょっ", "と"}},
        {"押す「ボ」", "押す「", {"押す", "「ボ」"}},
        {"收集了一个球。", "收集了一个球", {"收集了一个", "球。"}},
        {"关于，继续", "关于", {"关", "于，", "继续"}},
        {"Set-up done", "Set-u", {"Set-", "up", "done"}},
        // No break is allowed anywhere: the cut keeps the closing marks off the new line's start.
        {"（スペースキー）：", "（スペースキー", {"（スペース", "キー）："}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The extra pixel lets the measured start fit with a little slack, yet is far too little
        // for another character at size 40.
        EXPECT_EQ(LinesAt(c.text, WidthOf(c.fits, size) + 1), c.lines);
    }
}

TEST_F(TextLayoutTest, LanguageFileTextsNeverStartALineWithClosingMarksNorSplitKatakanaWords) {
    const std::u32string neverFirst = U"？！、。，．：；）」』】ー…ゃゅょっャュョッ";
    const std::u32string neverLast = U"（「『【";
    const std::string texts[] = {
        "広告を見てボーナスボールをもらいますか？",
        "シェイク（Sキー）：コンテナを揺らして、引っかかったボールを出口へ導きます。回数には限りがあります。",
        "投下（スペースキー）：ボールを1個落とします。大きさは押した瞬間の左のバーの高さで決まります。",
        "观看一段广告即可获得额外的摇晃次数，要看吗？",
        "投球（空格键）：投出一个球。球的大小取决于按下那一刻左侧尺寸条的高度。",
    };
    // The range ends before U+30FB, the middle dot that separates words, and U+30FC, the long
    // vowel mark, is added back because it belongs to the word.
    const auto katakana = [](char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; };
    for (const std::string& t : texts) {
        // From the width of the longest stretch without a break up; a narrower line must cut inside it.
        for (float width = WidthOf("（スペースキー）：", 40) + 1; width < WidthOf(t, 40); width += 17) {
            SCOPED_TRACE(t + " at " + std::to_string(width));
            const Lines lines = LinesAt(t, width);
            // Starting at 1 pairs each line with the one before it, so both sides of every break
            // are checked.
            for (std::size_t i = 1; i < lines.size(); ++i) {
                const std::vector<char32_t> before = DecodeUtf8(lines[i - 1]);
                const std::vector<char32_t> after = DecodeUtf8(lines[i]);
                ASSERT_FALSE(before.empty() || after.empty());
                EXPECT_EQ(neverFirst.find(after.front()), std::u32string::npos) << lines[i];
                EXPECT_EQ(neverLast.find(before.back()), std::u32string::npos) << lines[i - 1];
                EXPECT_FALSE(katakana(before.back()) && katakana(after.front()))
                    << lines[i - 1] << "|" << lines[i];
            }
        }
    }
}

TEST_F(TextLayoutTest, DamagedUtf8ShowsReplacementCharacters) {
    // The byte ff can never occur in UTF-8, and e4 b8 is a three-byte sequence lacking its last
    // byte; each yields one U+FFFD, not one per byte. The literals are split so that the letter b
    // is not read as part of the hex escape.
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
    // Lays the text out afresh, apart from the component, against the same 300 by 200 box. Fitting
    // at the chosen size and failing one step above shows that the search stopped at the upper
    // edge.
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
