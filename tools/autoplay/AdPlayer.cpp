/*
 * Watches the advertisements during automatic play, answers them as a player would and keeps count
 * of what they granted. Banners and interstitials are polled once per update and timed from the
 * change in their visibility, while rewarded ones are followed through signals. Asking for a bonus
 * is spread over several calls: one presses the bonus button, later ones wait for the dialog and
 * confirm it, and the end of the advertisement settles the request. The pending request links
 * these steps, so no new one starts until it is cleared.
 */
#include "AdPlayer.h"

#include <cstdio>

#include "ads/AdSystem.h"
#include "game_flow/RudeRuruManager.h"
#include "platform/time/Time.h"
#include "platform/widgets/Widgets.h"
#include "ui/MenuConfirmation.h"

namespace vekt {

namespace {
const char* const kCloseInterstitial = "Ads/Interstitial/Close";
const char* const kYes = "Interface/ConfirmDialog/Panel/BtnYes";

// The names stand in the order of the Kind enumeration, whose value is the index; a new kind needs
// its name at the same place.
const char* KindName(int kind) {
    static const char* const names[] = {"banner", "interstitial", "rewarded"};
    return names[kind];
}
}  // namespace

void AdPlayer::Configure(bool bonus, std::ostream& out) {
    bonus_ = bonus;
    // Only the address is kept, so the stream must outlive this component's use of it.
    out_ = &out;
}

void AdPlayer::Update() {
    AdSystem* ads = AdSystem::instance.Get();
    if (!ads) return;
    const SelfAdBanner* banner = ads->Banner();
    const SelfAdInterstitial* interstitial = ads->Interstitial();
    FollowRewarded(*ads);
    Follow(Kind::Banner, banner && banner->IsShowing(), banner_);
    Follow(Kind::Interstitial, interstitial && interstitial->IsShowing(), interstitial_);
    if (interstitial_.shown && Time::RealtimeExact() - interstitial_.realStart >= kInterstitialSeconds) {
        Widgets::Click(kCloseInterstitial);
        // Looked at again right after the click, so a closing that took effect at once is reported
        // now and its time does not include another frame.
        Follow(Kind::Interstitial, interstitial && interstitial->IsShowing(), interstitial_);
    }
}

void AdPlayer::Follow(Kind kind, bool shown, Showing& showing) {
    // Only a change matters: appearing notes both clocks, disappearing reports the time between.
    if (shown == showing.shown) return;
    showing.shown = shown;
    if (shown) {
        showing.realStart = Time::RealtimeExact();
        showing.gameStart = Time::GameTimeExact();
        return;
    }
    Report(kind, kind == Kind::Banner ? "shown" : "closed", showing);
}

void AdPlayer::FollowRewarded(AdSystem& ads) {
    // Called on each update, yet it subscribes once per facade; a second subscription to the same
    // one would run each handler twice.
    if (followed_ == &ads) return;
    followed_ = &ads;
    ads.RewardBasedVideoAds_Started.AddListener(*this, [this] {
        if (rewarded_.shown) return;
        rewarded_.shown = true;
        rewarded_.realStart = Time::RealtimeExact();
        rewarded_.gameStart = Time::GameTimeExact();
    });
    ads.RewardBasedVideoAds_Rewarded.AddListener(*this, [this] { EndRewarded(true); });
    ads.RewardBasedVideoAds_Closed.AddListener(*this, [this] { EndRewarded(false); });
}

void AdPlayer::EndRewarded(bool rewarded) {
    // The first ending signal wins. When the reward arrives before the closing, the closing finds
    // nothing shown and is ignored, so the showing is not also reported as skipped.
    if (!rewarded_.shown) return;
    rewarded_.shown = false;
    Report(Kind::Rewarded, rewarded ? "rewarded" : "skipped", rewarded_);
    // Only an advertisement that answers a pending request adds to the level's totals.
    if (rewarded && asked_ == Request::Balls) rewardedBalls_ += askedAmount_;
    if (rewarded && asked_ == Request::Shakes) rewardedShakes_ += askedAmount_;
    asked_ = Request::None;
}

void AdPlayer::Report(Kind kind, const char* outcome, const Showing& showing) const {
    if (!bonus_ || !out_) return;
    char line[200];
    std::snprintf(line, sizeof line,
                  "{\"event\":\"ad\",\"kind\":\"%s\",\"outcome\":\"%s\",\"real_seconds\":%.2f,"
                  "\"sim_seconds_during\":%.2f}",
                  KindName(static_cast<int>(kind)), outcome, Time::RealtimeExact() - showing.realStart,
                  Time::GameTimeExact() - showing.gameStart);
    *out_ << line << "\n";
}

void AdPlayer::RequestBonuses(RudeRuruManager& manager) {
    const MenuConfirmation* dialog = manager.menuConfirmation.Get();
    const auto dialogShown = [dialog] { return dialog && dialog->IsShown(); };
    if (asked_ != Request::None) {
        if (rewarded_.shown || !dialogShown()) return;
        // The yes button answers once the dialog has had its first frame; the advertisement then runs.
        if (!dialogSeen_) {
            dialogSeen_ = true;
            return;
        }
        Widgets::Click(kYes);
        dialogSeen_ = false;
        const AdSystem* ads = AdSystem::instance.Get();
        const bool adShown = ads && ads->RewardBasedVideo() && ads->RewardBasedVideo()->IsShowing();
        // If the click has led to no advertisement on screen, the request is given up so that it
        // cannot block later ones.
        if (!adShown) asked_ = Request::None;
        return;
    }
    if (dialogShown() || manager.IsCompleted() || manager.IsPaused() || manager.BallsDetained() <= 0) return;
    // With both the stock and the shakes spent the level is over: a bonus then would be lost with it.
    if (manager.ShakeCount() <= 0 && manager.BallCount() <= 0) return;
    const char* button = nullptr;
    // At most one branch can apply, as the case with both counters spent has already returned. The
    // flag is set before the click and stays set if no dialog opens, so a failed attempt also uses
    // up the level's one request of that kind.
    if (manager.ShakeCount() <= 0 && !shakesRequested_) {
        shakesRequested_ = true;
        asked_ = Request::Shakes;
        askedAmount_ = manager.bonusShakeCountRequested;
        button = "Interface/Controls/BonusShakesButton";
    } else if (manager.BallCount() <= 0 && !ballsRequested_) {
        ballsRequested_ = true;
        asked_ = Request::Balls;
        askedAmount_ = manager.bonusBallCountRequested;
        button = "Interface/Controls/BonusBallsButton";
    }
    // A request past the counters' limit opens no dialog: there is nothing to answer.
    if (button && (!Widgets::Click(button) || !dialogShown())) asked_ = Request::None;
}

void AdPlayer::BeginLevel() {
    ballsRequested_ = false;
    shakesRequested_ = false;
    rewardedBalls_ = 0;
    rewardedShakes_ = 0;
}

}  // namespace vekt
