#pragma once

#include <string>
#include <vector>

#include "ads/AdOrientation.h"
#include "ads/ImageURLPair.h"
#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace vekt {

class Button;
class Image;
class Text;

/// The house rewarded advertisement: one picture over the whole screen for displayDuration real seconds with a
/// count-down and a skip button, then the reward (at once, or by its close button). Its waits run on real time,
/// as the game clock stands still while it shows.
class SelfAdRewardBasedVideo : public Component {
public:
    using Orientation = AdOrientation;

    /// A reward amount by type name.
    struct RewardTypeAmountPair {
        std::string typeName;
        float amount = -1.0f;
    };

    std::vector<ImageURLPair> rbvImageList;
    float displayDuration = 5.0f;  ///< Real seconds before the reward.
    bool autoRewardAfterDisplay = true;
    std::vector<RewardTypeAmountPair> rewardTypeAmountList;
    bool randomized = true;
    Ref<Image> imageHolder;  ///< Full-screen; showing it shows the ad. The buttons and text sit inside it.
    Ref<Button> btnRBV;      ///< Over the picture: opens its link.
    Ref<Button> btnSkip;
    Ref<Button> btnClose;
    Ref<Text> txtCountdown;

    Signal<> SelfRewardBasedVideo_Rewarded;
    Signal<> SelfRewardBasedVideo_Closed;

    void Start() override;

    /// Puts the ad on screen; nothing while it already shows.
    void Show();
    /// Takes it off screen without a signal.
    void Destroy();
    bool IsShowing() const { return isShowing; }
    bool IsRewarded() const { return rewarded; }
    /// The amount of the last entry of that type, or -1.
    float RewardAmount(const std::string& typeName) const;

    Orientation CurrentOrientation() const { return currentOrientation; }
    int CurrentIndex() const { return currentIndex; }

private:
    void GetReward();
    void SkipReward();
    void UpdateRBVContent(bool forcedUpdate = false);
    static bool IsPortrait() { return IsPortraitScreen(); }
    void PrepareButtonsForDisplayingRBV();
    void PrepareButtonsAfterDisplayingRBV();
    Routine DelayedDisplayCountDown(float val);
    Routine DelayedPrepareButtonsAfterDisplayingRBV(float delay);

    bool isShowing = false;
    bool rewarded = false;
    Orientation currentOrientation = Orientation::Undefined;
    int currentIndex = -1;
    RoutineHandle crtDDCD;
    RoutineHandle crtDPBAD;
};

template <>
struct FieldCodec<SelfAdRewardBasedVideo::RewardTypeAmountPair> {
    static void Read(const Json& j, SelfAdRewardBasedVideo::RewardTypeAmountPair& out, LoadContext& ctx,
                     const Location& where);
};

}  // namespace vekt
