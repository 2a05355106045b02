/*
 * Runs a timed full-screen picture that ends in either a reward or a skip. Show() puts up the
 * holder, chooses the picture, sets the buttons and starts two real-time routines: one writes the
 * count-down, the other ends the display time. The skip button leads to SkipReward(); the end of
 * the time or the close button leads to GetReward(). Both raise their signal and then call
 * Destroy(), which hides the holder and stops whatever routine still waits.
 */
#include "ads/SelfAdRewardBasedVideo.h"

#include "ads/FullScreenPicture.h"
#include "ads/RecordFields.h"
#include "platform/core/TextFormat.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace vekt {

namespace {
// Accepts null, so callers can pass a widget reference that is not set without testing it first.
void SetShown(Component* widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}
}  // namespace

void SelfAdRewardBasedVideo::Start() {
    SetShown(imageHolder.Get(), false);
    isShowing = false;
    if (Button* skip = btnSkip.Get()) skip->onClick.AddListener(*this, [this] { SkipReward(); });
    if (Button* close = btnClose.Get()) close->onClick.AddListener(*this, [this] { GetReward(); });
}

void SelfAdRewardBasedVideo::Show() {
    // Another start here would overwrite the two routine handles, and Destroy() could no longer
    // stop the first pair.
    if (isShowing) return;
    if (Image* holder = imageHolder.Get()) {
        SetShown(holder, true);
        isShowing = true;
        rewarded = false;
    }
    UpdateRBVContent(true);
    PrepareButtonsForDisplayingRBV();
    if (txtCountdown) crtDDCD = StartRoutine(DelayedDisplayCountDown(displayDuration));
    crtDPBAD = StartRoutine(DelayedPrepareButtonsAfterDisplayingRBV(displayDuration));
}

void SelfAdRewardBasedVideo::Destroy() {
    SetShown(imageHolder.Get(), false);
    isShowing = false;
    if (crtDDCD) StopRoutine(crtDDCD);
    // Without this stop, a skipped advertisement would still grant its reward when the display
    // time ran out.
    if (crtDPBAD) StopRoutine(crtDPBAD);
    crtDDCD = {};
    crtDPBAD = {};
}

float SelfAdRewardBasedVideo::RewardAmount(const std::string& typeName) const {
    float amount = -1.0f;
    for (const RewardTypeAmountPair& pair : rewardTypeAmountList) {
        // The search goes on after a match, so a later entry overrides an earlier one: amounts 10
        // and then 25 under the same name give 25.
        if (pair.typeName == typeName) amount = pair.amount;
    }
    return amount;
}

void SelfAdRewardBasedVideo::GetReward() {
    // Set before the signal, so a listener that asks IsRewarded() already gets the outcome. The
    // value stays after Destroy() until the next showing resets it.
    rewarded = true;
    SelfRewardBasedVideo_Rewarded.Invoke();
    Destroy();
}

void SelfAdRewardBasedVideo::SkipReward() {
    rewarded = false;
    SelfRewardBasedVideo_Closed.Invoke();
    Destroy();
}

void SelfAdRewardBasedVideo::UpdateRBVContent(bool forcedUpdate) {
    Image* holder = imageHolder.Get();
    if (!isShowing || !holder || rbvImageList.empty()) return;
    const Orientation o = IsPortrait() ? Orientation::Portrait : Orientation::Landscape;
    if (!forcedUpdate && o == currentOrientation) return;
    currentOrientation = o;
    FullScreenPicture::Choose(rbvImageList, randomized, o, currentIndex, *holder, btnRBV.Get(), *this);
}

void SelfAdRewardBasedVideo::PrepareButtonsForDisplayingRBV() {
    SetShown(btnSkip.Get(), true);
    // The close button pays the reward, so it stays hidden until the display time is over.
    SetShown(btnClose.Get(), false);
}

void SelfAdRewardBasedVideo::PrepareButtonsAfterDisplayingRBV() {
    // Without automatic reward the picture stays up until the close button is pressed. If there is
    // no close button, control falls through to GetReward(), as the skip button is hidden by then
    // and nothing else would end the display.
    if (!autoRewardAfterDisplay) {
        SetShown(btnSkip.Get(), false);
        if (Button* close = btnClose.Get()) {
            SetShown(close, true);
            return;
        }
    }
    GetReward();
}

// One routine for the whole count-down, each second measured from the start so that it ends on the same frame
// as the display time and the text is blank when the reward comes.
Routine SelfAdRewardBasedVideo::DelayedDisplayCountDown(float val) {
    const double start = Time::RealtimeExact();
    for (int second = 1;; ++second) {
        if (Text* text = txtCountdown.Get()) text->SetText(Format("{0:F0}", val));
        // The wait runs to a fixed point after the start, so late frames do not add up: if the
        // first second ends at 1.02, the next wait is 2 - 1.02 = 0.98 seconds. From val 5 the text
        // shows 5, 4, 3, 2, 1 and is blanked after the fifth wait, when 1 - 1 is no longer above
        // 0.
        co_await RealSeconds{static_cast<float>(start + second - Time::RealtimeExact())};
        Text* text = txtCountdown.Get();
        if (!text) break;
        if (val - 1.0f > 0.0f) {
            val -= 1.0f;
            continue;
        }
        text->SetText("");
        break;
    }
    crtDDCD = {};
}

Routine SelfAdRewardBasedVideo::DelayedPrepareButtonsAfterDisplayingRBV(float delay) {
    co_await RealSeconds{delay};
    // Cleared before the call below, because that can reach Destroy() through GetReward(), which
    // would otherwise stop the very routine it is running in.
    crtDPBAD = {};
    PrepareButtonsAfterDisplayingRBV();
}

void FieldCodec<SelfAdRewardBasedVideo::RewardTypeAmountPair>::Read(const Json& j,
                                                                    SelfAdRewardBasedVideo::RewardTypeAmountPair& out,
                                                                    LoadContext& ctx, const Location& where) {
    using Pair = SelfAdRewardBasedVideo::RewardTypeAmountPair;
    ReadRecord<Pair>(j, out, ctx, where,
                     {{"typeName", [&ctx](const Json& v, Pair& r, const Location& w) {
                           FieldCodec<std::string>::Read(v, r.typeName, ctx, w);
                       }},
                      {"amount", [&ctx](const Json& v, Pair& r, const Location& w) {
                           FieldCodec<float>::Read(v, r.amount, ctx, w);
                       }}});
}

VEKT_COMPONENT(SelfAdRewardBasedVideo) {
    using S = SelfAdRewardBasedVideo;
    t.Field("rbvImageList", &S::rbvImageList)
        .Field("displayDuration", &S::displayDuration)
        .Field("autoRewardAfterDisplay", &S::autoRewardAfterDisplay)
        .Field("rewardTypeAmountList", &S::rewardTypeAmountList)
        .Field("randomized", &S::randomized)
        .Field("imageHolder", &S::imageHolder)
        .Field("btnRBV", &S::btnRBV)
        .Field("btnSkip", &S::btnSkip)
        .Field("btnClose", &S::btnClose)
        .Field("txtCountdown", &S::txtCountdown)
        .Field("SelfRewardBasedVideo_Rewarded", &S::SelfRewardBasedVideo_Rewarded)
        .Field("SelfRewardBasedVideo_Closed", &S::SelfRewardBasedVideo_Closed)
        .Method("Show", &S::Show)
        .Method("Destroy", &S::Destroy);
}

}  // namespace vekt
