/*
 * Drives the three placement components against a house-mode facade and checks what reaches the
 * screen and the listeners. SetUp builds the scene and subscribes to the placements' own signals,
 * so each test reads the order of endings from outcomes. Real time is advanced by stepping frames,
 * and the listener count on the facade shows whether a placement has let go of it after a request.
 * The last test removes the facade to see how the placements manage alone.
 */
#include "AdsLab.h"
#include "ads/ShowBannerAds.h"
#include "ads/ShowInterstitialAds.h"
#include "ads/ShowRewardBasedVideoAds.h"
#include "platform/widgets/Button.h"

namespace vekt {
namespace {

/// The facade with a banner placement, an interstitial placement and a rewarded placement beside it.
class AdPlacementsTest : public AdsLab {
protected:
    void SetUp() override {
        // The extra objects open with a comma because FacadeScene appends them straight after the
        // facade object in the JSON list.
        Build(FacadeScene("", R"(,
          {"name":"Banner Placement","components":[{"type":"ShowBannerAds"}]},
          {"name":"Interstitial Placement","components":[{"type":"ShowInterstitialAds"}]},
          {"name":"Rewarded Placement","components":[{"type":"ShowRewardBasedVideoAds"}]})"));
        banner = Get<ShowBannerAds>("Banner Placement");
        interstitial = Get<ShowInterstitialAds>("Interstitial Placement");
        rewarded = Get<ShowRewardBasedVideoAds>("Rewarded Placement");
        interstitial->InterstitialAds_Completed.AddListener([this] { outcomes.push_back("completed"); });
        // The clock is read inside the callback, so the text records its state at the moment of
        // the signal and not after the ad has gone.
        rewarded->RewardBasedVideo_Rewarded.AddListener([this] {
            outcomes.push_back(Time::IsStopped() ? "rewarded, clock stopped" : "rewarded");
        });
        rewarded->RewardBasedVideo_Closed.AddListener([this] {
            outcomes.push_back(Time::IsStopped() ? "closed, clock stopped" : "closed");
        });
    }
    // Sums the code listeners on the facade's ending events. A placement that stays subscribed
    // after a request shows up as a higher number.
    std::size_t FacadeListeners() const {
        return ads->RewardBasedVideoAds_Rewarded.CodeListenerCount() + ads->RewardBasedVideoAds_Closed.CodeListenerCount() +
               ads->InterstitialAds_Closed.CodeListenerCount();
    }

    ShowBannerAds* banner = nullptr;
    ShowInterstitialAds* interstitial = nullptr;
    ShowRewardBasedVideoAds* rewarded = nullptr;
    std::vector<std::string> outcomes;
};

TEST_F(AdPlacementsTest, ABannerPlacementShowsWithinTwoRealSecondsAndAgainAfterItWasTakenDown) {
    EXPECT_FALSE(banner->IsBannerShowing());
    RunRealSeconds(2.1f);
    EXPECT_TRUE(banner->IsBannerShowing());
    // Taken down under a name the placement was not given; the facade has one banner for all
    // names, and the placement's next check puts it back.
    ads->DestroyBannerAd("Level Transit");
    RunRealSeconds(2.1f);
    EXPECT_TRUE(banner->IsBannerShowing());
    banner->Pause();
    EXPECT_FALSE(ads->BannerShowing(""));
    // Longer than two check periods, so a check still running while paused would have brought the
    // banner back.
    RunRealSeconds(5.0f);
    EXPECT_FALSE(ads->BannerShowing(""));
    banner->Resume();
    // No frame runs in between: Resume itself shows the banner.
    EXPECT_TRUE(ads->BannerShowing(""));
}

TEST_F(AdPlacementsTest, ANegativeCheckPeriodIsItsSizeAndADirectIdOrNoNameShowsNothing) {
    banner->Pause();
    banner->checkPeriod = -3.0f;
    banner->Start();
    banner->Resume();
    // Resume has just put the banner up. Removing it leaves only the periodic check to bring it
    // back, still absent at 2.5 seconds and present by 3.5, as a period of 3 requires.
    ads->DestroyBannerAd("");
    RunRealSeconds(2.5f);
    EXPECT_FALSE(ads->BannerShowing(""));
    RunRealSeconds(1.0f);
    EXPECT_TRUE(ads->BannerShowing(""));

    banner->Pause();
    banner->ForceDirectBanner();
    banner->SetDirectAdUnitID("ca-app-pub-0000000000000000/0000000009");
    banner->Resume();
    RunRealSeconds(4.0f);
    EXPECT_FALSE(ads->BannerShowing(""));

    // Direct mode is off again, so the missing name alone keeps the banner away here.
    banner->ForceDirectBanner(false);
    banner->SetAdUnitName(std::nullopt);
    RunRealSeconds(4.0f);
    EXPECT_FALSE(ads->BannerShowing(""));
    banner->SetAdUnitName("");
    RunRealSeconds(4.0f);
    EXPECT_TRUE(ads->BannerShowing(""));
}

TEST_F(AdPlacementsTest, RenewalTakesTheBannerDownAndUpWithANewPictureEveryRenewPeriod) {
    banner->renewPeriod = 30.0f;
    banner->Start();
    RunRealSeconds(2.1f);
    const int first = ads->Banner()->CurrentIndex();
    // Brings the time to 21.1 seconds since Start, short of the 30 second renewal.
    RunRealSeconds(19.0f);  // within the banner's own picture period
    EXPECT_EQ(ads->Banner()->CurrentIndex(), first);
    // Now 32.1 seconds in, past the renewal.
    RunRealSeconds(11.0f);
    EXPECT_NE(ads->Banner()->CurrentIndex(), first);
}

TEST_F(AdPlacementsTest, EachRewardedRequestEndsInExactlyOneSignalWhileTheClockStandsAndLeavesNoListener) {
    const std::size_t before = FacadeListeners();
    rewarded->Show();
    RunRealSeconds(2.0f);
    // Skipped after two seconds, before the reward is due, so the request ends as closed.
    Get<Button>("Ads/Rewarded/Skip")->Click();
    // Enough time for a late second signal to appear, if there were one.
    RunRealSeconds(5.0f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"closed, clock stopped"}));
    EXPECT_EQ(FacadeListeners(), before);
    EXPECT_FALSE(Time::IsStopped());

    outcomes.clear();
    rewarded->Show();
    rewarded->Show();  // asked again while it shows: still one ending
    RunRealSeconds(5.0f);
    // The first five seconds bring the reward; these would expose a second ending from the doubled
    // request.
    RunRealSeconds(5.0f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"rewarded, clock stopped"}));
    EXPECT_EQ(FacadeListeners(), before);
    EXPECT_FALSE(Time::IsStopped());
}

TEST_F(AdPlacementsTest, AnInterstitialCompletesWhenClosedOrAtOnceWhenPaused) {
    interstitial->Show();
    EXPECT_TRUE(Shown("Ads/Interstitial"));
    RunRealSeconds(3.0f);
    // The interstitial does not end by itself in this time; it waits for its Close button.
    EXPECT_TRUE(outcomes.empty());
    Get<Button>("Ads/Interstitial/Close")->Click();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"completed"}));
    EXPECT_EQ(FacadeListeners(), 0u);

    interstitial->Pause();
    interstitial->Show();
    EXPECT_FALSE(Shown("Ads/Interstitial"));
    // Read without running a frame, so the paused placement has completed inside Show.
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(AdPlacementsTest, WithoutAFacadeRewardsComeAndInterstitialsCompleteAtOnceAndNoBannerShows) {
    Destroy(&ads->gameObject());
    // The instance is checked only after a frame has run on the destroyed object.
    app.Frame();
    ASSERT_EQ(AdSystem::instance.Get(), nullptr);
    rewarded->Show();
    interstitial->Show();
    // Both signals arrive inside the Show calls, in the order of the requests.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"rewarded", "completed"}));
    EXPECT_FALSE(Time::IsStopped());
    banner->Resume();
    EXPECT_FALSE(banner->IsBannerShowing());
    EXPECT_FALSE(rewarded->IsLoaded());
}

}  // namespace
}  // namespace vekt
