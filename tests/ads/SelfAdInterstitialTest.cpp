/*
 * Drives the interstitial through showings, device turns, its Close button and Destroy, and checks
 * which picture its holder carries and what the closing signal does. SetUp builds the scene, takes
 * the interstitial from the facade and subscribes a listener that counts closes and samples the
 * holder's visibility, which the closing test then reads.
 */
#include "AdsLab.h"
#include "ads/SelfAdInterstitial.h"
#include "platform/core/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace vekt {
namespace {

class SelfAdInterstitialTest : public AdsLab {
protected:
    void SetUp() override {
        Build(FacadeScene());
        interstitial = ads->Interstitial();
        interstitial->SelfInterstitial_Closed.AddListener([this] {
            ++closes;
            // Sampled inside the listener because the order is the point: the signal must come
            // before the holder is hidden, and once Click returns the holder is already gone.
            shownAtClose = Shown("Ads/Interstitial");
        });
    }
    std::shared_ptr<const Sprite> Holder() { return Get<Image>("Ads/Interstitial")->sprite; }

    SelfAdInterstitial* interstitial = nullptr;
    int closes = 0;
    bool shownAtClose = false;
};

TEST_F(SelfAdInterstitialTest, SuccessiveShowingsTakeThePicturesInOrder) {
    // The fourth showing expects A again, so the list of three wraps round.
    for (const char* picture : {kPictureA, kPictureB, kPictureC, kPictureA}) {
        interstitial->Show();
        EXPECT_EQ(Holder(), Picture(picture));
        interstitial->Destroy();
    }
}

TEST_F(SelfAdInterstitialTest, TurningTheDeviceShowsTheNextPictureInTheNewOrientation) {
    interstitial->Show();
    app.Frame();
    EXPECT_EQ(Holder(), Picture(kPictureA));
    Screen::orientation = ScreenOrientation::LandscapeLeft;
    app.Frame();
    EXPECT_EQ(Holder(), Picture(kPictureB));  // B has no landscape version
    Screen::orientation = ScreenOrientation::Portrait;
    app.Frame();
    EXPECT_EQ(Holder(), Picture(kPictureC));
}

TEST_F(SelfAdInterstitialTest, CloseRaisesOnceWhileStillShownThenHidesAndLeavesTheClockAlone) {
    interstitial->Show();
    app.Frame();
    EXPECT_FALSE(Time::IsStopped());
    Get<Button>("Ads/Interstitial/Close")->Click();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(shownAtClose);
    EXPECT_FALSE(interstitial->IsShowing());
    EXPECT_FALSE(Shown("Ads/Interstitial"));
    Get<Button>("Ads/Interstitial/Close")->Click();  // hidden with its holder: no second close
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(SelfAdInterstitialTest, RandomPicturesLeaveTheEnginesGeneratorAlone) {
    interstitial->randomized = true;
    ads->Banner()->randomized = true;
    // The first draw after seeding gives the expected number, then the same seed is set again. If
    // a showing drew from this generator, the final draw would come from later in the sequence and
    // almost surely differ.
    Random::InitState(7);
    const int expected = Random::Range(0, 1000000);
    Random::InitState(7);
    for (int showing = 0; showing < 10; ++showing) {
        interstitial->Show();
        ads->ShowBannerAd("");
        app.Frame();
        ads->DestroyBannerAd("");
        EXPECT_GE(interstitial->CurrentIndex(), 0);
        EXPECT_LT(interstitial->CurrentIndex(), 3);
    }
    EXPECT_EQ(Random::Range(0, 1000000), expected);
}

}  // namespace
}  // namespace vekt
