/*
 * Tests the ad facade itself: its house and network modes, the clock it stops during a rewarded
 * ad, and its life as a single instance. Each test builds its own scene, since the facade's fields
 * or components differ between them. Listeners note the clock's state while they run, because it
 * has changed again by the time the stepping returns. A small separate test pins the platform rule
 * for full-screen ads.
 */
#include "AdsLab.h"
#include "ads/BuildPlatform.h"
#include "platform/device/Device.h"
#include "platform/widgets/Button.h"

namespace vekt {
namespace {

class AdSystemTest : public AdsLab {};

TEST_F(AdSystemTest, HouseModeByDefaultServesEveryPlacementNameFromTheOneBanner) {
    Build(FacadeScene());
    EXPECT_TRUE(ads->IsPreInitialized());
    EXPECT_TRUE(ads->InterstitialReady("anything"));
    EXPECT_TRUE(ads->IsRewardBasedVideoAdLoaded());
    EXPECT_EQ(ads->GetFailureMessage(), "");
    ads->ShowBannerAd("Level Transit");
    // Asked under another name than the one shown: in house mode both stand for the same banner.
    EXPECT_TRUE(ads->BannerShowing("Game Ended"));
    int loaded = 0;
    ads->RewardBasedVideoAds_Loaded.AddListener([&] { ++loaded; });
    ads->LoadRewardBasedVideoAd();
    // Loaded is raised during the call itself; no frame has run.
    EXPECT_EQ(loaded, 1);
}

TEST_F(AdSystemTest, NetworkModeShowsNothingOnlineAndTurnsToHouseModeOffline) {
    Build(FacadeScene(R"(,"selfAd":false)"));
    // The outcome depends on the network of the machine running the test, so both branches state a
    // full expectation.
    if (Device::InternetReachable()) {
        EXPECT_FALSE(ads->IsPreInitialized());
        EXPECT_FALSE(ads->IsSelfAd());
        EXPECT_EQ(ads->BannerAdUnits().size(), 2u);
        EXPECT_EQ(ads->InterstitialAdUnits().size(), 2u);
        ads->ShowBannerAd("Level Transit");
        ads->ShowInterstitialAd("Game Ended");
        ads->ShowRewardBasedVideoAd();
        EXPECT_FALSE(ads->BannerShowing("Level Transit"));
        EXPECT_FALSE(ads->InterstitialReady("Game Ended"));
        EXPECT_FALSE(ads->IsRewardBasedVideoAdLoaded());
        EXPECT_FALSE(Shown("Ads/Interstitial"));
        EXPECT_FALSE(Shown("Ads/Rewarded"));
        // A request that shows nothing must not leave the game frozen.
        EXPECT_FALSE(Time::IsStopped());
    } else {
        EXPECT_TRUE(ads->IsPreInitialized());
        EXPECT_TRUE(ads->IsSelfAd());
        ads->ShowBannerAd("Level Transit");
        EXPECT_TRUE(ads->BannerShowing("Level Transit"));
    }
}

TEST_F(AdSystemTest, ARewardedAdStopsTheClockTillItEndsAndRewardListenersRunWhileItStands) {
    Build(FacadeScene());
    std::vector<std::string> events;
    ads->RewardBasedVideoAds_Started.AddListener([&] { events.push_back(Time::IsStopped() ? "started, stopped" : "started"); });
    ads->RewardBasedVideoAds_Rewarded.AddListener([&] {
        // Evaluated inside the signal, which proves that the reward comes before the ad leaves the
        // screen and before the clock runs again.
        events.push_back(std::string("rewarded") + (Time::IsStopped() ? ", stopped" : "") +
                         (Shown("Ads/Rewarded") ? ", on screen" : ""));
    });
    const float gameTime = Time::GameTime();
    ads->ShowRewardBasedVideoAd();
    RunRealSeconds(2.0f);
    // Exact equality is meant: a stopped clock adds nothing at all over two seconds of frames.
    EXPECT_EQ(Time::GameTime(), gameTime);
    RunRealSeconds(3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"started, stopped", "rewarded, stopped, on screen"}));
    EXPECT_FALSE(Time::IsStopped());
    // One more frame shows that game time really moves again, beyond the flag being cleared.
    app.Frame();
    EXPECT_GT(Time::GameTime(), gameTime);
}

TEST_F(AdSystemTest, AnAdEndingUnderThePauseMenuLeavesTheClockStoppedTillThatCloses) {
    Build(FacadeScene());
    // A second, independent hold on the clock. Time stays stopped as long as either the ad or this
    // one holds it.
    ClockStop pauseMenu;
    ads->ShowRewardBasedVideoAd();
    RunRealSeconds(1.0f);
    // Taken while the ad already holds the clock, so the two holds overlap and the ad's ends
    // first.
    pauseMenu.Take();
    Get<Button>("Ads/Rewarded/Skip")->Click();
    EXPECT_TRUE(Time::IsStopped());
    pauseMenu.Release();
    EXPECT_FALSE(Time::IsStopped());
}

TEST_F(AdSystemTest, WithoutAHouseRewardedAdARequestIsRewardedAtOnceAndTheClockNeverStops) {
    // The last argument leaves the rewarded component out of the scene.
    Build(FacadeScene("", "", false));
    ASSERT_EQ(ads->RewardBasedVideo(), nullptr);
    int rewards = 0;
    ads->RewardBasedVideoAds_Rewarded.AddListener([&] {
        // Checked within the listener, since a brief stop during the call would be over by the
        // later check.
        EXPECT_FALSE(Time::IsStopped());
        ++rewards;
    });
    ads->ShowRewardBasedVideoAd();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Time::IsStopped());
}

TEST_F(AdSystemTest, OneFacadeForTheRunAndItsRemovalTakesEveryAdDown) {
    Build(FacadeScene());
    ads->ShowRewardBasedVideoAd();
    ads->ShowBannerAd("");
    Build(FacadeScene());  // a second facade, as a reloaded scene brings
    EXPECT_EQ(AdSystem::instance.Get(), ads);
    // The first facade's ad is still up, so the second scene neither replaced it nor ended its ad.
    EXPECT_TRUE(ads->RewardBasedVideo()->IsShowing());
    Destroy(&ads->gameObject());
    app.Frame();
    EXPECT_EQ(AdSystem::instance.Get(), nullptr);
    // The facade went while its rewarded ad held the clock, so its removal has to give that hold
    // back.
    EXPECT_FALSE(Time::IsStopped());
}

TEST(BuildPlatformTest, OnlyTheWindowsDesktopBuildSkipsFullScreenAdsAndThisBuildIsNotOne) {
    EXPECT_TRUE(SkipsFullScreenAds(RuntimePlatform::WindowsDesktop));
    EXPECT_FALSE(SkipsFullScreenAds(RuntimePlatform::LinuxDesktop));
    EXPECT_FALSE(SkipsFullScreenAds(RuntimePlatform::Android));
    // Pins the platform this build is compiled for; a port has to change this expectation.
    EXPECT_EQ(kBuildPlatform, RuntimePlatform::LinuxDesktop);
}

}  // namespace
}  // namespace vekt
