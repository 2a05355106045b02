/*
 * Opens ten menus at once, in three languages and on five screen shapes, and measures whether the
 * drawn texts fit their rectangles. SetUp loads the scene, switches the language table, activates
 * the menus and fills the texts that code sets with long values, with a frame before and after the
 * filling. The tests then walk the objects under "Interface" to compare laid-out sizes with boxes,
 * to repeat that with larger text, and to look up the caption keys in the table.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "InterfaceLab.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextLayout.h"
#include "startup/LocalizationManager.h"
#include "startup/LocalizedText.h"
#include "records/LifetimeStatistics.h"
#include "ui/MenuConfirmation.h"
#include "ui/MenuReadyToStart.h"
#include "ui/MenuResults.h"
#include "ui/MenuStatistics.h"
#include "ui/PlayerOptions.h"

namespace vekt {

namespace {

// The position in this array is the language index: it is passed to SetLanuageIndex, generated by
// the suite as 0 to 2, and used again for the short names in CaseName. The orders have to stay the
// same.
constexpr std::array<const char*, 3> kLanguageFiles = {"Velmora_en.json", "Velmora_zh.json", "Velmora_jp.json"};
// SetUp activates these by name. Texts that are not drawn are skipped by the measuring, so a new
// menu has to be listed here to be sure of being checked.
constexpr std::array<const char*, 10> kMenus = {"GameTypeMenu", "LevelMenu", "ReadyMenu",    "ResultsMenu",
                                                "PauseMenu",    "AboutMenu", "ControlsMenu", "ConfirmDialog",
                                                "StatisticsMenu", "OptionsMenu"};

// The name becomes part of a test name, so it may hold only letters, digits and underscores; the
// sizes set up the lab's screen.
struct Shape {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup and prints a shape as, for example, 540x960
// in its messages.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// Every menu open at once with one language's table, and the texts that code fills given their longest
// values, so every caption and message is measured in its own box.
class CaptionFitTest : public ::testing::TestWithParam<std::tuple<int, Shape>> {
protected:
    void SetUp() override {
        lab.Load();
        table = LocalizationManager::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the table
        // without checking it for null.
        ASSERT_NE(table, nullptr) << "the lab scene has a localisation manager";
        table->SetLanuageIndex(Language());
        table->LoadLocalizedText(kLanguageFiles[static_cast<std::size_t>(Language())]);
        ASSERT_TRUE(table->GetIsReady());
        for (const char* menu : kMenus) lab.Object(menu)->SetActive(true);
        lab.app.Frame();
        FillCodeTexts();
        // Another frame runs after the filling, so that the interface is updated with the new
        // texts before a test measures it.
        lab.app.Frame();
    }
    int Language() const { return std::get<0>(GetParam()); }

    void FillCodeTexts() {
        // The first game's cards, all at once: each is measured in its own panel.
        for (const char* card : {"Tutorial/Card1", "Tutorial/Card2", "Tutorial/Card3"}) lab.Object(card)->SetActive(true);
        auto& ready = lab.Get<MenuReadyToStart>("ReadyMenu");
        // Length is counted in bytes of the string, and the strict comparison keeps the first of
        // equally long names.
        std::string longestName;
        for (const LevelTemplate& level : GameLevelTemplates()) {
            const std::string name = table->GetLocalizedValue(level.nameID);
            if (name.size() > longestName.size()) longestName = name;
        }
        ready.SetSceneName(longestName);
        ready.SetBallsCarriedOver(999);
        ready.SetBonus(999, 999);
        lab.Get<MenuResults>("ResultsMenu").SetResult(999, 999, "2026/12/31 - 23:59:59");
        FillStatistics();
        auto& dialog = lab.Get<MenuConfirmation>("ConfirmDialog");
        // The dialog has one title and one message for both questions, so a text is set only when
        // it is longer than the one already there. The title and the message left at the end may
        // come from different questions.
        for (const auto& [title, message] : {std::pair{"CONFIRM_TITLE_ADD_BALLS", "MESSAGE_CONFIRM_ADD_BALLS"},
                                             std::pair{"CONFIRM_TITLE_ADD_SHAKES", "MESSAGE_CONFIRM_ADD_SHAKES"}}) {
            const std::string t = table->GetLocalizedValue(title);
            const std::string m = table->GetLocalizedValue(message);
            if (t.size() > dialog.TitleText().size()) dialog.SetTitleText(t);
            if (m.size() > dialog.MessageText().size()) dialog.SetMessageText(m);
        }
    }

    /// The statistics menu with the widest figures it shows: every template played, perfect and in long hours.
    void FillStatistics() {
        auto& menu = lab.Get<MenuStatistics>("StatisticsMenu");
        GameTally game;
        for (const std::string& id : menu.templateNameIDs) game.AddLevel(id, 99999, 99999, true, 999.9);
        game.shakesUsed = 99999;
        game.bonusesTaken = 99999;
        // 3599999 seconds are 999 hours, 59 minutes and 59 seconds, one second short of a fourth
        // hour digit.
        game.secondsPlayed = 3599999.0;
        menu.statistics->Record(game);
        menu.Refresh();
    }

    /// Every drawn text's laid-out lines stay inside its rectangle, at a size that reads; answers how many.
    int ExpectEveryTextFits() {
        GameObject* root = lab.app.Scenes().Find("Interface");
        int measured = 0;
        // Hidden and empty texts are passed over before the count, so the answer tells the caller
        // how many texts were really measured.
        ForEachObject(*root, [&](GameObject& o) {
            const Text* text = o.GetComponent<Text>();
            if (!text || !text->IsDrawn() || text->GetText().empty()) return;
            // A caption whose key the file lacks shows the key; the test below reports that instead.
            if (const auto* caption = o.GetComponent<LocalizedText>(); caption && text->GetText() == caption->key) return;
            ++measured;
            const Vector2 box = o.GetComponent<RectTransform>()->Size();
            const int size = text->ResolvedFontSize();
            // The layout is computed again here from the resolved font size, the one after fitting
            // and options, and from the box width, which is where wrapped lines break.
            const TextLayout layout(text->GetText(), static_cast<float>(size), box.x, text->wrap, text->lineSpacing);
            // Half a unit is allowed for rounding: in a box 40 high a layout of 40.4 passes and
            // one of 40.6 fails.
            EXPECT_LE(layout.Height(), box.y + 0.5f) << o.name << " under " << o.parent()->name << ": \""
                                                     << text->GetText() << "\" is cut off at the bottom";
            EXPECT_LE(layout.Width(), box.x + 0.5f) << o.name << " under " << o.parent()->name << ": \""
                                                    << text->GetText() << "\" runs out at the side";
            // Best fit may shrink a text, but not below what reads at arm's length on a phone.
            EXPECT_GE(size, 18) << o.name << " under " << o.parent()->name;
        });
        return measured;
    }

    // The lab is made with the fixture, before SetUp runs; GoogleTest already provides the
    // parameter at that point.
    InterfaceLab lab{LabOptions(std::get<1>(GetParam()).width, std::get<1>(GetParam()).height)};
    LocalizationManager* table = nullptr;
};

// With nothing drawn, every check inside the walk would pass unseen, so more than ten texts must
// have been measured.
TEST_P(CaptionFitTest, EveryTextFitsItsBox) { EXPECT_GT(ExpectEveryTextFits(), 10) << "the menus hold texts"; }

// With the larger-text option every text still fits, and most are drawn a quarter larger.
TEST_P(CaptionFitTest, LargerTextFitsItsBoxAndIsLarger) {
    // Sizes are kept by text object. The scene is not loaded again during the test, so the same
    // pointers serve for both later comparisons.
    std::map<const Text*, int> before;
    ForEachObject(*lab.app.Scenes().Find("Interface"), [&](GameObject& o) {
        if (const Text* text = o.GetComponent<Text>(); text && text->IsDrawn() && !text->GetText().empty()) {
            before[text] = text->ResolvedFontSize();
        }
    });
    PlayerOptions::SetSwitch(PlayerOptions::kLargeText, true);
    lab.app.Frame();
    ExpectEveryTextFits();
    int larger = 0;
    // No text may shrink, and one counts as larger from 1.2 times its old size, a little under a
    // quarter to leave room for rounding to whole sizes. A text of size 20 counts at 25 but not at
    // 23.
    for (const auto& [text, size] : before) {
        EXPECT_GE(text->ResolvedFontSize(), size) << text->GetText();
        if (text->ResolvedFontSize() >= size * 1.2f) ++larger;
    }
    // More than half must have grown; doubling the count avoids an integer division. Of 30 texts,
    // 15 are too few and 16 are enough.
    EXPECT_GT(larger * 2, static_cast<int>(before.size())) << larger << " of " << before.size() << " grew";
    // Switching the option off must bring back every size exactly, and it also keeps the option
    // from staying on after the test.
    PlayerOptions::SetSwitch(PlayerOptions::kLargeText, false);
    lab.app.Frame();
    for (const auto& [text, size] : before) EXPECT_EQ(text->ResolvedFontSize(), size) << text->GetText();
}

// Checks the key itself, whether or not its text is drawn, which covers the captions that the fit
// check passes over because they show their own key.
TEST_P(CaptionFitTest, EveryCaptionKeyIsInTheLanguageFile) {
    GameObject* root = lab.app.Scenes().Find("Interface");
    ASSERT_NE(root, nullptr);
    ForEachObject(*root, [&](GameObject& o) {
        if (const auto* caption = o.GetComponent<LocalizedText>()) {
            EXPECT_TRUE(table->ContainLocalizedValue(caption->key))
                << kLanguageFiles[static_cast<std::size_t>(Language())] << " lacks " << caption->key;
        }
    });
}

// Joins language and shape, so index 1 with Portrait becomes "zhPortrait". GoogleTest requires
// these names to be unique within the suite.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, Shape>>& info) {
    static constexpr std::array<const char*, 3> names = {"en", "zh", "jp"};
    const Shape s = std::get<1>(info.param);
    return std::string(names[static_cast<std::size_t>(std::get<0>(info.param))]) + s.name;
}

// Three languages times five shapes make 15 runs of each test above.
INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitTest,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(Shape{"Portrait", 540, 960}, Shape{"Landscape", 960, 540},
                                                              Shape{"Landscape4by3", 1024, 768},
                                                              Shape{"Landscape16by10", 1280, 800},
                                                              Shape{"Landscape21by9", 2520, 1080})),
                         CaseName);

}  // namespace

}  // namespace vekt
