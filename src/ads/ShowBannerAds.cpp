/*
 * Keeps a banner on screen by polling. Update() runs down two timers: one leads to
 * CheckShowBanner(), which asks AdSystem for the banner only when it is not showing, the other
 * takes the banner down and asks again. Without an AdSystem or a placement name, checks and
 * removals do nothing. The paused flag stops both timers and the checks.
 */
#include "ads/ShowBannerAds.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "ads/AdSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace vekt {

void ShowBannerAds::Start() {
    bannerTimer = std::fabs(checkPeriod);
    renewTimer = std::fabs(renewPeriod);
    // Comes before the pause, since CheckShowBanner() does nothing once paused is set.
    if (checkOnStart) CheckShowBanner();
    if (pauseOnStart) paused = true;
}

// Timers run on real time, so banners keep their rhythm while the game clock stands still.
void ShowBannerAds::Update() {
    if (paused) return;
    // The renewal time runs only while the banner is up, so time spent without one does not count.
    if (renewPeriod > 0.0f && IsBannerShowing()) {
        if (renewTimer < 0.0f) {
            bannerTimer = std::fabs(checkPeriod);
            renewTimer = std::fabs(renewPeriod);
            // The banner has to go first, as CheckShowBanner() makes no request while it still
            // shows.
            RemoveBanner();
            CheckShowBanner();
        } else {
            renewTimer -= Time::UnscaledDeltaTime();
        }
    }
    // Zero does not count as run out. With a period of 2 and frames of 0.5 seconds, the timer
    // reads 0 after four frames and -0.5 after the fifth, and the sixth makes the check.
    if (bannerTimer < 0.0f) {
        bannerTimer = std::fabs(checkPeriod);
        CheckShowBanner();
    } else {
        bannerTimer -= Time::UnscaledDeltaTime();
    }
}

void ShowBannerAds::OnDestroy() { RemoveBanner(); }

void ShowBannerAds::CheckShowBanner() {
    if (paused) return;
    if (forcedDirect && !adUnitIDDirect.empty()) return;
    AdSystem* ads = AdSystem::instance.Get();
    if (!ads || !adUnitName) return;
    if (!ads->BannerShowing(*adUnitName)) ads->ShowBannerAd(*adUnitName);
}

bool ShowBannerAds::IsBannerShowing() const {
    const AdSystem* ads = AdSystem::instance.Get();
    if (!ads || !adUnitName) return false;
    return ads->BannerShowing(*adUnitName);
}

void ShowBannerAds::RemoveBanner() {
    // A true result means that both the instance and the name are set, so neither needs its own
    // test here.
    if (IsBannerShowing()) AdSystem::instance->DestroyBannerAd(*adUnitName);
}

void ShowBannerAds::Pause() {
    paused = true;
    RemoveBanner();
}

void ShowBannerAds::Resume() {
    paused = false;
    CheckShowBanner();
}

/// A placement name is a text, or null for none.
template <>
struct FieldCodec<std::optional<std::string>> {
    static void Read(const Json& j, std::optional<std::string>& out, LoadContext& ctx, const Location& where) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        std::string name;
        FieldCodec<std::string>::Read(j, name, ctx, where);
        // A value that is neither null nor text leaves the earlier name in place.
        if (j.is_string()) out = std::move(name);
    }
};

VEKT_COMPONENT(ShowBannerAds) {
    using S = ShowBannerAds;
    t.Field("adUnitName", &S::adUnitName)
        .Field("checkPeriod", &S::checkPeriod)
        .Field("renewPeriod", &S::renewPeriod)
        .Field("pauseOnStart", &S::pauseOnStart)
        .Field("checkOnStart", &S::checkOnStart)
        .Field("forcedDirect", &S::forcedDirect)
        .Field("adUnitIDDirect", &S::adUnitIDDirect)
        .Method("CheckShowBanner", &S::CheckShowBanner)
        .Method("RemoveBanner", &S::RemoveBanner)
        .Method("Pause", &S::Pause)
        .Method("Resume", &S::Resume);
}

}  // namespace vekt
