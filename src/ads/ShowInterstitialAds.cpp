/*
 * Turns a request for an interstitial into one completion signal. Show() either completes at once
 * or listens to the facade's closed signal, and CompletionAction() passes the ending on. A
 * closedListener other than 0 marks a request still waiting for its end.
 */
#include "ads/ShowInterstitialAds.h"

#include "ads/AdSystem.h"
#include "ads/BuildPlatform.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void ShowInterstitialAds::Start() {
    if (forcedLoadOnStart) ReloadInsterstitial();
}

void ShowInterstitialAds::OnBecameVisible() {
    if (forcedLoadOnBecameVisible) ReloadInsterstitial();
}

void ShowInterstitialAds::Show() {
    AdSystem* ads = AdSystem::instance.Get();
    if (SkipsFullScreenAds(kBuildPlatform) || !ads || !ads->InterstitialReady(adUnitName) || paused) {
        InterstitialAds_Completed.Invoke();
        return;
    }
    // A repeated Show() before the end keeps the one listener, so completion is raised once.
    // Listening starts before the show call, so an immediate close is not missed.
    if (closedListener == 0) {
        closedListener = ads->InterstitialAds_Closed.AddListener(*this, [this] { CompletionAction(); });
    }
    ads->ShowInterstitialAd(adUnitName);
}

void ShowInterstitialAds::ReloadInsterstitial() {
    AdSystem* ads = AdSystem::instance.Get();
    if (ads && !ads->IsSelfAd()) ads->ForcedLoadInterstitialAd(adUnitName);
}

void ShowInterstitialAds::CompletionAction() {
    // Unhooked before completion is raised, so that a listener may call Show() again and later
    // interstitials do not complete this request.
    if (AdSystem* ads = AdSystem::instance.Get()) ads->InterstitialAds_Closed.RemoveListener(closedListener);
    closedListener = 0;
    InterstitialAds_Completed.Invoke();
}

VEKT_COMPONENT(ShowInterstitialAds) {
    using S = ShowInterstitialAds;
    t.Field("adUnitName", &S::adUnitName)
        .Field("forcedLoadOnStart", &S::forcedLoadOnStart)
        .Field("forcedLoadOnBecameVisible", &S::forcedLoadOnBecameVisible)
        .Field("InterstitialAds_Completed", &S::InterstitialAds_Completed)
        .Method("Show", &S::Show)
        .Method("ReloadInsterstitial", &S::ReloadInsterstitial)
        .Method("Pause", &S::Pause)
        .Method("Resume", &S::Resume);
}

}  // namespace vekt
