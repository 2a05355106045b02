#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace vekt {

/// Shows one rewarded advertisement per request through the facade and raises exactly one of
/// RewardBasedVideo_Rewarded and RewardBasedVideo_Closed when it ends; the reward comes at once when no
/// advertisement can be shown.
class ShowRewardBasedVideoAds : public Component {
public:
    std::string adUnitName = "Refill Health and Ammo";
    bool forcedLoadOnStart = false;
    bool forcedLoadOnBecameVisible = true;
    Signal<> RewardBasedVideo_Rewarded;
    Signal<> RewardBasedVideo_Closed;

    void Start() override;
    void OnBecameVisible() override;

    void Show();
    void ReloadRBV();
    /// A facade exists and is in house mode.
    bool IsLoaded() const;
    void SetAdUnitName(std::string nm) { adUnitName = std::move(nm); }
    const std::string& GetAdUnitName() const { return adUnitName; }

private:
    void CompletionAction();
    void CloseAction();
    void RemoveListeners();

    Signal<>::ListenerId rewardedListener = 0;  ///< On the facade from Show() to the end of that advertisement.
    Signal<>::ListenerId closedListener = 0;
};

}  // namespace vekt
