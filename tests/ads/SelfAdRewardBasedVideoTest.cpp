/*
 * Follows the rewarded ad from Show through its countdown to one of its ends: an automatic reward,
 * a skip, a click on Close, or Destroy. SetUp subscribes counters to the rewarded and closed
 * signals, and the tests advance real seconds, click the buttons found by scene path, and then
 * compare the counters, the countdown text and the visible objects.
 */
#include "AdsLab.h"
#include "ads/SelfAdRewardBasedVideo.h"
#include "platform/device/URLRecording.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace vekt {
namespace {

/// The house rewarded ad on its own, shown directly; the facade's part is tested with the facade.
class SelfAdRewardBasedVideoTest : public AdsLab {
protected:
    void SetUp() override {
        Build(FacadeScene());
        rbv = ads->RewardBasedVideo();
        rbv->SelfRewardBasedVideo_Rewarded.AddListener([this] { ++rewards; });
        rbv->SelfRewardBasedVideo_Closed.AddListener([this] { ++closes; });
    }
    std::string Countdown() { return Get<Text>("Ads/Rewarded/Countdown")->GetText(); }

    SelfAdRewardBasedVideo* rbv = nullptr;
    int rewards = 0;
    int closes = 0;
};

TEST_F(SelfAdRewardBasedVideoTest, CountsFiveRealSecondsDownThenRewardsOnceWithTheCountDownBlank) {
    const float gameTime = Time::GameTime();
    // With the game clock stopped, the countdown can advance on real time alone; the comparison of
    // GameTime further down confirms that the clock did not move meanwhile.
    ClockStop stop;  // as the facade holds while the ad shows
    stop.Take();
    rbv->Show();
    EXPECT_TRUE(Shown("Ads/Rewarded"));
    EXPECT_TRUE(Shown("Ads/Rewarded/Skip"));
    EXPECT_FALSE(Shown("Ads/Rewarded/Close"));
    std::vector<std::string> read{Countdown()};
    // The starting word tells a listener that never ran apart from one that found the countdown
    // blank.
    std::string countdownAtReward = "unset";
    rbv->SelfRewardBasedVideo_Rewarded.AddListener([&] { countdownAtReward = Countdown(); });
    // Show leaves "5" on screen, and the reads after seconds one to four add "4" to "1". The
    // reward is due with the fifth second, so none may have come yet.
    for (int second = 1; second <= 4; ++second) {
        RunRealSeconds(1.0f);
        read.push_back(Countdown());
    }
    EXPECT_EQ(read, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(rewards, 0);
    RunRealSeconds(1.0f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(countdownAtReward, "");
    EXPECT_TRUE(rbv->IsRewarded());
    EXPECT_FALSE(rbv->IsShowing());
    EXPECT_FALSE(Shown("Ads/Rewarded"));
    EXPECT_EQ(Time::GameTime(), gameTime);
    // Six more seconds exceed the whole countdown, so one that kept running or restarted would
    // show up as a second reward.
    RunRealSeconds(6.0f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 0);
}

TEST_F(SelfAdRewardBasedVideoTest, SkipAtTwoSecondsClosesWithoutRewardAndNoRewardFollows) {
    rbv->Show();
    RunRealSeconds(2.0f);
    Get<Button>("Ads/Rewarded/Skip")->Click();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(rbv->IsRewarded());
    EXPECT_FALSE(Shown("Ads/Rewarded"));
    const std::string frozen = Countdown();
    RunRealSeconds(5.0f);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Countdown(), frozen);
}

TEST_F(SelfAdRewardBasedVideoTest, ShowWhileShowingChangesNothing) {
    rbv->Show();
    RunRealSeconds(3.0f);
    const auto picture = Get<Image>("Ads/Rewarded")->sprite;
    rbv->Show();
    // Three of five seconds are gone, so "2" is left; a restarted countdown would read "5" here.
    EXPECT_EQ(Countdown(), "2");
    EXPECT_EQ(Get<Image>("Ads/Rewarded")->sprite, picture);
    // 3 + 2 seconds complete the original countdown, so the reward comes on the schedule of the
    // first Show.
    RunRealSeconds(2.0f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(SelfAdRewardBasedVideoTest, WithoutAutomaticRewardTheCloseButtonGrantsIt) {
    rbv->autoRewardAfterDisplay = false;
    rbv->Show();
    // When the countdown ends without an automatic reward, Close takes the place of Skip and the
    // ad stays up until it is clicked, however long that takes.
    RunRealSeconds(5.0f);
    EXPECT_FALSE(Shown("Ads/Rewarded/Skip"));
    EXPECT_TRUE(Shown("Ads/Rewarded/Close"));
    RunRealSeconds(10.0f);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(rbv->IsShowing());
    Get<Button>("Ads/Rewarded/Close")->Click();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(rbv->IsShowing());
}

TEST_F(SelfAdRewardBasedVideoTest, PicturesInOrderTheLandscapeVersionWhereThereIsOneAndTheClickOpensItsLink) {
    URLRecording opened;
    Screen::orientation = ScreenOrientation::LandscapeLeft;
    // B has no landscape version and keeps its one picture; the fourth showing wraps back to A.
    const std::vector<const char*> expected{kPictureALandscape, kPictureB, kPictureCLandscape, kPictureALandscape};
    for (const char* picture : expected) {
        rbv->Show();
        EXPECT_EQ(Get<Image>("Ads/Rewarded")->sprite, Picture(picture));
        Get<Button>("Ads/Rewarded/Picture")->Click();
        rbv->Destroy();
    }
    // Four clicks open three links: B carries none, so its click adds nothing to the recording.
    EXPECT_EQ(opened.URLs(), (std::vector<std::string>{"vekt-test://a", "vekt-test://c", "vekt-test://a"}));
    EXPECT_EQ(rewards + closes, 0);  // Destroy raises nothing
}

TEST_F(SelfAdRewardBasedVideoTest, RewardAmountIsThatOfTheLastEntryOfTheTypeOrMinusOne) {
    EXPECT_EQ(rbv->RewardAmount("balls"), -1.0f);
    rbv->rewardTypeAmountList = {{"balls", 10.0f}, {"shakes", 5.0f}, {"balls", 20.0f}};
    EXPECT_EQ(rbv->RewardAmount("balls"), 20.0f);
    // The type is matched exactly, so a different capital finds no entry and gives the -1 of an
    // unknown type.
    EXPECT_EQ(rbv->RewardAmount("Balls"), -1.0f);
}

}  // namespace
}  // namespace vekt
