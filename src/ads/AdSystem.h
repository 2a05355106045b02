#pragma once

#include <map>
#include <string>
#include <vector>

#include "ads/SelfAdBanner.h"
#include "ads/SelfAdInterstitial.h"
#include "ads/SelfAdRewardBasedVideo.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Signal.h"
#include "platform/time/ClockStop.h"

namespace vekt {

class Text;

/// The one entry point for advertisements. In house mode (selfAd, the working mode) it serves them from the three
/// house components on its own object; in network mode there is no network behind it, so it shows nothing and
/// answers false. It holds a stop on the game clock while a rewarded advertisement shows. One lives for the run.
class AdSystem : public Component {
public:
    /// A named placement and its ad-unit id.
    struct AdNameIDPair {
        std::string adName;
        std::string adUnitID;
    };

    bool selfAd = true;
    std::vector<AdNameIDPair> bannerList{{"Level Transit", "ca-app-pub-0000000000000000/0000000001"},
                                         {"Game Playing", "ca-app-pub-0000000000000000/0000000001"}};
    std::vector<AdNameIDPair> interstitialList{{"Level Completed", "ca-app-pub-0000000000000000/0000000002"},
                                               {"Game Ended", "ca-app-pub-0000000000000000/0000000002"}};
    AdNameIDPair rbvNameAdUnit;
    std::string appName = "Vekt";
    // Ids of the ad network's form; read by nothing, as no network is contacted.
    std::string appID_real = "ca-app-pub-0000000000000000~0000000000";
    std::string appID_test = "ca-app-pub-0000000000000000~0000000000";
    std::string adunitid_Int_test = "ca-app-pub-0000000000000000/0000000002";
    std::string adunitid_Rbv_test = "ca-app-pub-0000000000000000/0000000003";
    std::string adunitid_Banner_test = "ca-app-pub-0000000000000000/0000000001";
    bool testingAd = true;
    int interstitialsRetryLimit = 1;
    int rewardBasedVideoRetryLimit = 1;
    Ref<Text> txtDebugMessage;

    Signal<> InterstitialAds_Loaded;
    Signal<> InterstitialAds_Closed;
    Signal<> InterstitialAds_FailedLoad;
    Signal<> RewardBasedVideoAds_Loaded;
    Signal<> RewardBasedVideoAds_Started;
    Signal<> RewardBasedVideoAds_Rewarded;
    Signal<> RewardBasedVideoAds_Closed;
    Signal<> RewardBasedVideoAds_FailedLoad;

    /// The one live facade.
    static inline Ref<AdSystem> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowBannerAd(const std::string& adName);
    void DestroyBannerAd(const std::string& adName);
    bool BannerShowing(const std::string& adName) const;
    void ShowInterstitialAd(const std::string& adName);
    void DestroyInterstitialAd(const std::string& adName);
    bool InterstitialReady(const std::string& adName) const;
    void ForcedLoadInterstitialAd(const std::string& adName);
    void LoadRewardBasedVideoAd();
    /// Shows the house rewarded ad and stops the game clock until it ends; without a house rewarded component
    /// the reward is granted at once and the clock left alone.
    void ShowRewardBasedVideoAd();
    bool IsRewardBasedVideoAdLoaded() const { return selfAd; }
    /// House mode when selfAd is set or the device is offline.
    void PreInitialize();
    bool IsPreInitialized() const { return preInitialized; }
    const std::string& GetFailureMessage() const { return failureMessage; }
    bool IsSelfAd() const { return selfAd; }
    /// Placement name to ad-unit id, filled in network mode only.
    const std::map<std::string, std::string>& BannerAdUnits() const { return bannerAdUnits; }
    const std::map<std::string, std::string>& InterstitialAdUnits() const { return interstitialAdUnits; }

    SelfAdBanner* Banner() const { return selfAdBanner.Get(); }
    SelfAdInterstitial* Interstitial() const { return selfAdInterstitial.Get(); }
    SelfAdRewardBasedVideo* RewardBasedVideo() const { return selfAdRewardBasedVideo.Get(); }

private:
    void EndRewardBasedVideo(const Signal<>& raised);

    Ref<SelfAdBanner> selfAdBanner;
    Ref<SelfAdInterstitial> selfAdInterstitial;
    Ref<SelfAdRewardBasedVideo> selfAdRewardBasedVideo;
    bool preInitialized = false;
    bool duplicate = false;
    std::map<std::string, std::string> bannerAdUnits;
    std::map<std::string, std::string> interstitialAdUnits;
    std::map<std::string, bool> interstitialLoaded;
    std::string failureMessage;
    ClockStop clockStop;  ///< Held while the house rewarded ad shows.
};

template <>
struct FieldCodec<AdSystem::AdNameIDPair> {
    static void Read(const Json& j, AdSystem::AdNameIDPair& out, LoadContext& ctx, const Location& where);
};

}  // namespace vekt
