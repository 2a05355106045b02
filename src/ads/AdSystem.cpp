/*
 * Passes advertisement calls to the house components on the same object and raises their closing
 * and reward signals again as its own. Awake settles which instance lives and which mode holds,
 * Start connects the signals, and OnDestroy puts the house ads away. The selfAd flag decides
 * whether a show or destroy call does anything. A rewarded ad takes the clock stop when shown and
 * gives it back in EndRewardBasedVideo.
 */
#include "ads/AdSystem.h"

#include "ads/RecordFields.h"
#include "ads/SelfAdBanner.h"
#include "ads/SelfAdInterstitial.h"
#include "ads/SelfAdRewardBasedVideo.h"
#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Text.h"

namespace vekt {

void AdSystem::Awake() {
    if (instance && instance.Get() != this) {
        // The flag outlasts this return: Start and OnDestroy test it, so a rejected copy connects
        // no listeners and touches no house ad.
        duplicate = true;
        Destroy(&gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(&gameObject());
    selfAdBanner = GetComponent<SelfAdBanner>();
    selfAdInterstitial = GetComponent<SelfAdInterstitial>();
    selfAdRewardBasedVideo = GetComponent<SelfAdRewardBasedVideo>();
    if (!selfAd) {
        for (const AdNameIDPair& pair : bannerList) {
            // A pair missing either half is dropped, and emplace keeps the first id when a name is
            // listed twice.
            if (!pair.adName.empty() && !pair.adUnitID.empty()) bannerAdUnits.emplace(pair.adName, pair.adUnitID);
        }
        for (const AdNameIDPair& pair : interstitialList) {
            if (!pair.adName.empty() && !pair.adUnitID.empty()) {
                interstitialAdUnits.emplace(pair.adName, pair.adUnitID);
            }
        }
    }
    // This may turn selfAd on, so it has to run before Start reads the flag. It also follows the
    // loops above, so an offline device configured for network mode ends in house mode with both
    // maps filled.
    PreInitialize();
}

void AdSystem::Start() {
    if (duplicate) return;
    // Network mode has no network behind it: there is nothing to load and nothing to listen to.
    if (!selfAd) return;
    if (SelfAdInterstitial* interstitial = selfAdInterstitial.Get()) {
        interstitial->SelfInterstitial_Closed.AddListener(*this, [this] { InterstitialAds_Closed.Invoke(); });
    }
    if (SelfAdRewardBasedVideo* rbv = selfAdRewardBasedVideo.Get()) {
        // Closing and earning the reward both end the ad, so both go through the one method that
        // releases the clock.
        rbv->SelfRewardBasedVideo_Closed.AddListener(*this, [this] { EndRewardBasedVideo(RewardBasedVideoAds_Closed); });
        rbv->SelfRewardBasedVideo_Rewarded.AddListener(*this,
                                                       [this] { EndRewardBasedVideo(RewardBasedVideoAds_Rewarded); });
    }
}

void AdSystem::OnDestroy() {
    if (duplicate || !selfAd) return;
    if (SelfAdBanner* banner = selfAdBanner.Get()) banner->Destroy();
    if (SelfAdInterstitial* interstitial = selfAdInterstitial.Get()) interstitial->Destroy();
    if (SelfAdRewardBasedVideo* rbv = selfAdRewardBasedVideo.Get()) rbv->Destroy();
    // Covers a rewarded ad still showing when this component goes, whose ending would no longer be
    // heard here.
    clockStop.Release();
}

// The placement name is ignored: there is one house banner component, and every placement shows
// that one.
void AdSystem::ShowBannerAd(const std::string&) {
    if (!selfAd) return;
    if (SelfAdBanner* banner = selfAdBanner.Get()) banner->Show();
}

void AdSystem::DestroyBannerAd(const std::string&) {
    if (!selfAd) return;
    if (SelfAdBanner* banner = selfAdBanner.Get()) banner->Destroy();
}

bool AdSystem::BannerShowing(const std::string&) const {
    if (!selfAd) return false;
    const SelfAdBanner* banner = selfAdBanner.Get();
    return banner && banner->IsShowing();
}

void AdSystem::ShowInterstitialAd(const std::string&) {
    if (!selfAd) return;
    if (SelfAdInterstitial* interstitial = selfAdInterstitial.Get()) interstitial->Show();
}

void AdSystem::DestroyInterstitialAd(const std::string&) {
    if (!selfAd) return;
    if (SelfAdInterstitial* interstitial = selfAdInterstitial.Get()) interstitial->Destroy();
}

// House pictures need no loading, so any name is ready in house mode. Otherwise a name missing
// from the map counts as not ready; find, unlike operator[], adds no entry for it and works in a
// const method.
bool AdSystem::InterstitialReady(const std::string& adName) const {
    if (selfAd) return true;
    auto it = interstitialLoaded.find(adName);
    return it != interstitialLoaded.end() && it->second;
}

// No ad network is behind network mode, so a load finds nothing to do in either mode.
void AdSystem::ForcedLoadInterstitialAd(const std::string&) {}

// The signal goes out during the call itself, so a listener has to be connected before asking for
// the load.
void AdSystem::LoadRewardBasedVideoAd() {
    if (selfAd) RewardBasedVideoAds_Loaded.Invoke();
}

// Without a house component the reward signal fires before this call returns, and
// RewardBasedVideoAds_Started is not raised on that path.
void AdSystem::ShowRewardBasedVideoAd() {
    if (!selfAd) return;
    SelfAdRewardBasedVideo* rbv = selfAdRewardBasedVideo.Get();
    if (!rbv) {
        // Nothing could end an advertisement here, so the clock is never stopped for one.
        RewardBasedVideoAds_Rewarded.Invoke();
        return;
    }
    rbv->Show();
    clockStop.Take();
    RewardBasedVideoAds_Started.Invoke();
}

// Listeners run first and the clock is released after them, so whatever they do on a reward or a
// close happens while the stop is still held.
void AdSystem::EndRewardBasedVideo(const Signal<>& raised) {
    raised.Invoke();
    clockStop.Release();
}

// Being offline overrides a false selfAd. With selfAd false and a network reachable neither flag
// changes, so IsPreInitialized stays false. A later call with the connection back does not leave
// house mode, since nothing here clears the flag.
void AdSystem::PreInitialize() {
    if (selfAd || !Device::InternetReachable()) {
        preInitialized = true;
        selfAd = true;
    }
}

void FieldCodec<AdSystem::AdNameIDPair>::Read(const Json& j, AdSystem::AdNameIDPair& out, LoadContext& ctx,
                                              const Location& where) {
    using Pair = AdSystem::AdNameIDPair;
    // ReadRecord starts from a copy of out, so a key absent from the JSON keeps the value the pair
    // already had.
    ReadRecord<Pair>(j, out, ctx, where,
                     {{"adName", [&ctx](const Json& v, Pair& r, const Location& w) {
                           FieldCodec<std::string>::Read(v, r.adName, ctx, w);
                       }},
                      {"adUnitID", [&ctx](const Json& v, Pair& r, const Location& w) {
                           FieldCodec<std::string>::Read(v, r.adUnitID, ctx, w);
                       }}});
}

// The quoted names are what gets registered, so renaming a member need not change its string. The
// two registered methods take no argument, unlike the calls that expect a placement name.
VEKT_COMPONENT(AdSystem) {
    using S = AdSystem;
    t.Field("selfAd", &S::selfAd)
        .Field("bannerList", &S::bannerList)
        .Field("interstitialList", &S::interstitialList)
        .Field("rbvNameAdUnit", &S::rbvNameAdUnit)
        .Field("appName", &S::appName)
        .Field("appID_real", &S::appID_real)
        .Field("appID_test", &S::appID_test)
        .Field("adunitid_Int_test", &S::adunitid_Int_test)
        .Field("adunitid_Rbv_test", &S::adunitid_Rbv_test)
        .Field("adunitid_Banner_test", &S::adunitid_Banner_test)
        .Field("testingAd", &S::testingAd)
        .Field("interstitialsRetryLimit", &S::interstitialsRetryLimit)
        .Field("rewardBasedVideoRetryLimit", &S::rewardBasedVideoRetryLimit)
        .Field("txtDebugMessage", &S::txtDebugMessage)
        .Field("InterstitialAds_Loaded", &S::InterstitialAds_Loaded)
        .Field("InterstitialAds_Closed", &S::InterstitialAds_Closed)
        .Field("InterstitialAds_FailedLoad", &S::InterstitialAds_FailedLoad)
        .Field("RewardBasedVideoAds_Loaded", &S::RewardBasedVideoAds_Loaded)
        .Field("RewardBasedVideoAds_Started", &S::RewardBasedVideoAds_Started)
        .Field("RewardBasedVideoAds_Rewarded", &S::RewardBasedVideoAds_Rewarded)
        .Field("RewardBasedVideoAds_Closed", &S::RewardBasedVideoAds_Closed)
        .Field("RewardBasedVideoAds_FailedLoad", &S::RewardBasedVideoAds_FailedLoad)
        .Method("LoadRewardBasedVideoAd", &S::LoadRewardBasedVideoAd)
        .Method("ShowRewardBasedVideoAd", &S::ShowRewardBasedVideoAd);
}

}  // namespace vekt
