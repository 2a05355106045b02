/*
 * Checks how the house banner sizes its holder, rotates its pictures and answers clicks. The
 * fitting rule is tested first on bare numbers, then through a shown banner on a 1080 by 1920
 * screen in both orientations. The other tests step real time past the twenty second picture
 * period and compare the holder's sprite, or record the addresses that clicks open.
 */
#include "AdsLab.h"
#include "ads/SelfAdBanner.h"
#include "platform/device/URLRecording.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace vekt {
namespace {

class SelfAdBannerTest : public AdsLab {
protected:
    void SetUp() override {
        Build(FacadeScene());
        banner = ads->Banner();
        holder = Get<Image>("Ads/Banner");
    }
    Vector2 HolderSize() { return Get<RectTransform>("Ads/Banner")->Size(); }

    SelfAdBanner* banner = nullptr;
    Image* holder = nullptr;
};

TEST(SelfAdBannerFitTest, LargestBoxOfThePicturesShapeLessTheMarginsThatFit) {
    struct Case {
        Vector2 box;
        float width, height;
        Vector2 expected;
    };
    // The expected sizes scale the shape into the box first and then take 10 off the width and 5
    // off the height. In the first case 1069.2 wide gives 167.0625 high, so 1059.2 by 162.0625. In
    // the third the height limits a square to 384, giving 374 by 379. In the last the width of 8
    // cannot spare 10, and the scaled size stays as it is.
    for (const Case& c : {Case{{1069.2f, 384.0f}, 320, 50, {1059.2f, 162.0625f}},
                          Case{{864.0f, 162.0f}, 320, 50, {854.0f, 130.0f}},
                          Case{{1069.2f, 384.0f}, 100, 100, {374.0f, 379.0f}},
                          Case{{8.0f, 4.0f}, 320, 50, {8.0f, 1.25f}}}) {
        const Vector2 size = SelfAdBanner::FitBoundingBox(c.box, c.width, c.height, 5, 5);
        EXPECT_NEAR(size.x, c.expected.x, 1e-3f) << c.box.x << "x" << c.box.y;
        EXPECT_NEAR(size.y, c.expected.y, 1e-3f) << c.box.x << "x" << c.box.y;
    }
}

TEST_F(SelfAdBannerTest, APortraitScreenFitsTheHolderToItsShareOfTheScreenWhenShown) {
    EXPECT_FALSE(Shown("Ads/Banner"));
    ads->ShowBannerAd("Level Transit");
    app.Frame();
    EXPECT_TRUE(banner->IsShowing());
    // The same result as the first fitting case, whose box is 1069.2 by 384.
    EXPECT_NEAR(HolderSize().x, 1059.2f, 0.01f);
    EXPECT_NEAR(HolderSize().y, 162.0625f, 0.01f);

    // The same screen held the other way: the landscape shares of the long and short sides.
    Screen::orientation = ScreenOrientation::LandscapeLeft;
    app.Frame();
    // The result of the second fitting case: 864 wide scales to 135 high, then 10 and 5 come off.
    EXPECT_NEAR(HolderSize().x, 854.0f, 0.01f);
    EXPECT_NEAR(HolderSize().y, 130.0f, 0.01f);
}

TEST_F(SelfAdBannerTest, ARatioOfZeroTakesTheWholeSideAndAHolderWithoutSizeIsNotFitted) {
    banner->portraitWidthBoundRatio = 0.0f;
    banner->portraitHeightBoundRatio = 0.0f;
    // With the whole 1080 as its width the box is limited by width, and 10 less leaves 1070.
    EXPECT_NEAR(banner->FittedSize(1080, 1920, SelfAdBanner::Orientation::Portrait).x, 1070.0f, 0.01f);
}

class SelfAdBannerWithoutSizeTest : public AdsLab {};

TEST_F(SelfAdBannerWithoutSizeTest, AHolderSetWithoutAWidthKeepsItsSizeAndStillShowsPictures) {
    std::string scene = FacadeScene();
    // The 8 is the length of the text being replaced. If FacadeScene's banner size changes, find
    // fails and replace throws.
    scene.replace(scene.find("[320,50]"), 8, "[0,50]");
    Build(scene);
    ads->ShowBannerAd("");
    app.Frame();
    // A width of zero gives no shape to scale, so the holder is left alone while its picture is
    // still set.
    EXPECT_EQ(Get<RectTransform>("Ads/Banner")->Size(), Vector2(0, 50));
    EXPECT_EQ(Get<Image>("Ads/Banner")->sprite, Picture(kPictureA));
}

TEST_F(SelfAdBannerTest, PicturesComeInOrderEveryTwentyRealSecondsAlsoWhileTheClockStands) {
    const float gameTime = Time::GameTime();
    ClockStop stop;
    // Held through the whole test, so the pictures can only be turning on real time.
    stop.Take();
    ads->ShowBannerAd("Game Playing");
    app.Frame();
    EXPECT_EQ(holder->sprite, Picture(kPictureA));
    RunRealSeconds(19.5f);
    EXPECT_EQ(holder->sprite, Picture(kPictureA));
    // The running total is now 20.5 seconds; the next two steps reach 40.5 and 60.5, each half a
    // second past a change, and the last wraps round to the first picture.
    RunRealSeconds(1.0f);
    EXPECT_EQ(holder->sprite, Picture(kPictureB));
    RunRealSeconds(20.0f);
    EXPECT_EQ(holder->sprite, Picture(kPictureC));
    RunRealSeconds(20.0f);
    EXPECT_EQ(holder->sprite, Picture(kPictureA));
    EXPECT_EQ(Time::GameTime(), gameTime);

    // Taken down and put up again: a new picture at once, not after the rest of the period.
    ads->DestroyBannerAd("Game Playing");
    EXPECT_FALSE(ads->BannerShowing("Level Transit"));
    ads->ShowBannerAd("Game Playing");
    app.Frame();
    // The order carries on from the picture last shown instead of starting over.
    EXPECT_EQ(holder->sprite, Picture(kPictureB));
}

TEST_F(SelfAdBannerTest, AClickOpensTheStorePageOfThePictureShownAndNothingForOneWithoutAProduct) {
    URLRecording opened;
    ads->ShowBannerAd("");
    app.Frame();
    Button* button = Get<Button>("Ads/Banner");
    button->Click();
    // Slightly over one period, so that two such steps, 40.2 seconds in all, land on the second
    // and then the third picture.
    RunRealSeconds(20.1f);  // B: no product
    button->Click();
    RunRealSeconds(20.1f);  // C
    button->Click();
    // Three clicks but two addresses: the one on the second picture opened nothing.
    EXPECT_EQ(opened.URLs(), (std::vector<std::string>{"market://details?id=vekt.a", "market://details?id=vekt.c"}));
}

TEST_F(SelfAdBannerTest, ATurnWhileHiddenIsCaughtUpOnTheFirstShownFrame) {
    ads->ShowBannerAd("");
    app.Frame();
    ads->DestroyBannerAd("");
    Screen::orientation = ScreenOrientation::LandscapeRight;
    app.Frame();
    // A hidden banner does not follow the turn; it keeps the orientation it was last fitted for.
    EXPECT_EQ(banner->CurrentOrientation(), SelfAdBanner::Orientation::Portrait);
    ads->ShowBannerAd("");
    app.Frame();
    EXPECT_EQ(banner->CurrentOrientation(), SelfAdBanner::Orientation::Landscape);
    // The holder has been fitted anew as well, to the landscape width.
    EXPECT_NEAR(HolderSize().x, 854.0f, 0.01f);
}

}  // namespace
}  // namespace vekt
