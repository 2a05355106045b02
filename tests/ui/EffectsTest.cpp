/*
 * Checks small interface effects in one scene: a swinging fill, a flashing text, number and colour
 * setters, a countdown text and a grid that sizes its cells. The tests set values on the
 * components, step game time and read the result from the Text, Image or GridLayoutGroup that each
 * effect works on. SetUp runs one frame, so the components have started before a test touches
 * them.
 */
#include "UiLab.h"
#include "platform/time/Time.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/BouncingFiller.h"
#include "ui/CountDownText.h"
#include "ui/DynamicGridLayoutController.h"
#include "ui/ImageController.h"
#include "ui/TextColorSizeController.h"
#include "ui/TextController.h"

namespace vekt {
namespace {

class EffectsTest : public UiLab {
protected:
    void SetUp() override {
        Build(R"({"objects":[
          {"name":"Filler","components":[{"type":"Image"},
             {"type":"BouncingFiller","imgFiller":"Filler","min":0.5,"max":1.5,"period":2}]},
          {"name":"Label","components":[{"type":"Text","text":"x","fontSize":40,"color":[0,1,0,1]},
             {"type":"TextColorSizeController"},{"type":"TextController"}]},
          {"name":"Bare","components":[{"type":"TextColorSizeController"}]},
          {"name":"Count","components":[{"type":"Text"},{"type":"CountDownText","txtCounter":"Count"}]},
          {"name":"Tint","components":[{"type":"Image"},
             {"type":"ImageController","targetColorList":[[1,0,0,1],[0,0,1,1]]}]},
          {"name":"Grid","components":[{"type":"RectTransform","sizeDelta":[500,300]},
             {"type":"GridLayoutGroup","spacing":[5,5],"padding":{"left":10,"right":10,"top":10,"bottom":10}},
             {"type":"DynamicGridLayoutController","nCol":5,"nRow":2}]}
        ]})");
        app.Frame();
    }
};

TEST_F(EffectsTest, BouncingFillerSwingsOnGameTimeAndShowsItsFill) {
    auto* filler = Get<BouncingFiller>("Filler");
    EXPECT_FLOAT_EQ(filler->Value(), 0.5f);
    // Half of the 2 s period takes the value from its minimum 0.5 to its maximum 1.5, and the
    // other half takes it back.
    app.StepFrames(60);
    EXPECT_NEAR(filler->Value(), 1.5f, 1e-3f);
    app.StepFrames(60);
    EXPECT_NEAR(filler->Value(), 0.5f, 1e-3f);
    // The image is given the normalized value, not Value itself, which runs up to 1.5.
    EXPECT_NEAR(Get<Image>("Filler")->fillAmount, filler->normalizedValue, 1e-6f);

    Time::SetTimeScale(0.0f);
    const float held = filler->Value();
    app.StepFrames(10);
    EXPECT_EQ(filler->Value(), held);
}

TEST_F(EffectsTest, TextColourFlashRestoresTheColourTakenAtCreation) {
    auto* effect = Get<TextColorSizeController>("Label");
    auto* text = Get<Text>("Label");
    // The label was created green, so turning it white here separates the two candidates for
    // restoring: the red channel ends at 0 for green but would be 1 for white.
    text->color = Color::White();
    effect->FlashColor(Color::Red(), Color::Red(), 0.2f, 0.2f, 1.0f);
    // With 0.2 s on and 0.2 s off, the third red phase lasts from 0.8 to 1.0 s, so 0.9 s falls
    // inside it. The next step, to 1.4 s, is past the end of the flash.
    app.StepSeconds(0.9f);
    EXPECT_EQ(text->color.g, 0.0f);
    app.StepSeconds(0.5f);
    EXPECT_EQ(text->color.g, 1.0f);
    EXPECT_EQ(text->color.r, 0.0f);

    // This object has no Text, so the flash is refused, the size reads -1 and the colour falls
    // back to one with full blue.
    auto* bare = Get<TextColorSizeController>("Bare");
    bare->FlashColor(Color::Red(), 0.2f, 0.2f, 1.0f);
    EXPECT_FALSE(bare->isFlashingColor);
    EXPECT_EQ(bare->GetSize(), -1);
    EXPECT_EQ(bare->GetColor().b, 1.0f);
}

TEST_F(EffectsTest, NumbersGoIntoTextAndPresetIndexesOutOfRangeAreIgnored) {
    auto* numbers = Get<TextController>("Label");
    numbers->SetFloatToText(3.14159f);
    EXPECT_EQ(Get<Text>("Label")->GetText(), "3.14");
    numbers->SetIntToText(-5);
    EXPECT_EQ(Get<Text>("Label")->GetText(), "-5");

    auto* tint = Get<ImageController>("Tint");
    tint->SetColor(1);
    EXPECT_EQ(Get<Image>("Tint")->color.b, 1.0f);
    EXPECT_EQ(Get<Image>("Tint")->color.r, 0.0f);
    // The list holds two colours, so -1 and 2 lie just outside either end. The image must stay
    // blue, the colour of index 1.
    tint->SetColor(-1);
    tint->SetColor(2);
    EXPECT_EQ(Get<Image>("Tint")->color.r, 0.0f);
}

// Seconds are rounded to the nearest here, so a 3 s timer does show "3" first and "0" during its
// last half second.
TEST_F(EffectsTest, CountDownTextRoundsAndShowsEverySecondDownToZero) {
    auto* count = Get<CountDownText>("Count");
    auto* text = Get<Text>("Count");
    EXPECT_FALSE(text->enabled);
    count->StartTimer(3.0f);
    EXPECT_TRUE(text->enabled);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        app.Frame();
        // Empty text is skipped because the label is cleared when the timer ends, which would
        // otherwise add a fifth entry.
        if (!text->GetText().empty() && (seen.empty() || seen.back() != text->GetText())) seen.push_back(text->GetText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(text->GetText(), "");
    EXPECT_FALSE(text->enabled);
}

TEST_F(EffectsTest, GridCellsFillTheRectangleAndZeroColumnsChangeNothing) {
    auto* grid = Get<GridLayoutGroup>("Grid");
    // Width 500 less 20 of padding and four gaps of 5 leaves 460, or 92 for each of five columns.
    EXPECT_FLOAT_EQ(grid->cellSize.x, 92.0f);
    EXPECT_FLOAT_EQ(grid->cellSize.y, (300.0f - 20.0f - 5.0f) / 2.0f);
    auto* controller = Get<DynamicGridLayoutController>("Grid");
    // No width can be worked out for zero columns, so the cells must keep their size.
    controller->SetNumColumn(0);
    EXPECT_FLOAT_EQ(grid->cellSize.x, 92.0f);
    controller->SetNumColumn(4);
    // Four columns have only three gaps, so 465 is shared out and a cell becomes 116.25 wide.
    EXPECT_FLOAT_EQ(grid->cellSize.x, (500.0f - 20.0f - 15.0f) / 4.0f);
}

}  // namespace
}  // namespace vekt
