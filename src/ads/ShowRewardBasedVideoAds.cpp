/*
 * Turns a request for a rewarded advertisement into a single answer. Show() grants the reward at
 * once when no house advertisement can run; otherwise it listens to both endings on the facade and
 * starts the advertisement. Whichever ending comes first goes through RemoveListeners() and is
 * passed on as this component's own signal.
 */
#include "ads/ShowRewardBasedVideoAds.h"

#include "ads/AdSystem.h"
#include "ads/BuildPlatform.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void ShowRewardBasedVideoAds::Start() {
    if (forcedLoadOnStart) ReloadRBV();
}

void ShowRewardBasedVideoAds::OnBecameVisible() {
    if (forcedLoadOnBecameVisible) ReloadRBV();
}

void ShowRewardBasedVideoAds::Show() {
    AdSystem* ads = AdSystem::instance.Get();
    // The missing facade is tested before its mode is read. Outside house mode the reward is given
    // without a picture, so a caller waiting for an answer is not left hanging.
    if (SkipsFullScreenAds(kBuildPlatform) || !ads || !ads->IsSelfAd()) {
        RewardBasedVideo_Rewarded.Invoke();
        return;
    }
    // A second request while the first still shows waits for the same ending rather than doubling it.
    if (rewardedListener == 0) {
        rewardedListener = ads->RewardBasedVideoAds_Rewarded.AddListener(*this, [this] { CompletionAction(); });
        closedListener = ads->RewardBasedVideoAds_Closed.AddListener(*this, [this] { CloseAction(); });
    }
    ads->ShowRewardBasedVideoAd();
}

void ShowRewardBasedVideoAds::ReloadRBV() {
    if (AdSystem* ads = AdSystem::instance.Get()) ads->LoadRewardBasedVideoAd();
}

bool ShowRewardBasedVideoAds::IsLoaded() const {
    const AdSystem* ads = AdSystem::instance.Get();
    return ads && ads->IsSelfAd();
}

void ShowRewardBasedVideoAds::RemoveListeners() {
    if (AdSystem* ads = AdSystem::instance.Get()) {
        // Both listeners go together, whichever ending came: the one left behind would answer for
        // a later advertisement.
        ads->RewardBasedVideoAds_Rewarded.RemoveListener(rewardedListener);
        ads->RewardBasedVideoAds_Closed.RemoveListener(closedListener);
    }
    rewardedListener = 0;
    closedListener = 0;
}

void ShowRewardBasedVideoAds::CompletionAction() {
    // Removal resets the ids to 0 before the signal goes out, so a listener that calls Show()
    // again is hooked up afresh.
    RemoveListeners();
    RewardBasedVideo_Rewarded.Invoke();
}

void ShowRewardBasedVideoAds::CloseAction() {
    RemoveListeners();
    RewardBasedVideo_Closed.Invoke();
}

VEKT_COMPONENT(ShowRewardBasedVideoAds) {
    using S = ShowRewardBasedVideoAds;
    t.Field("adUnitName", &S::adUnitName)
        .Field("forcedLoadOnStart", &S::forcedLoadOnStart)
        .Field("forcedLoadOnBecameVisible", &S::forcedLoadOnBecameVisible)
        .Field("RewardBasedVideo_Rewarded", &S::RewardBasedVideo_Rewarded)
        .Field("RewardBasedVideo_Closed", &S::RewardBasedVideo_Closed)
        .Method("Show", &S::Show)
        .Method("ReloadRBV", &S::ReloadRBV);
}

}  // namespace vekt
