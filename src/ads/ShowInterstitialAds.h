#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace vekt {

/// Shows one interstitial per request through the facade and raises InterstitialAds_Completed when it is over,
/// or at once when none can be shown.
class ShowInterstitialAds : public Component {
public:
    std::string adUnitName = "Game Ended";
    bool forcedLoadOnStart = false;
    bool forcedLoadOnBecameVisible = true;
    Signal<> InterstitialAds_Completed;

    void Start() override;
    void OnBecameVisible() override;

    void Show();
    /// Asks a facade in network mode to load the placement; nothing in house mode.
    void ReloadInsterstitial();
    /// While paused, Show() completes at once.
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPaused() const { return paused; }
    void SetAdUnitName(std::string nm) { adUnitName = std::move(nm); }
    const std::string& GetAdUnitName() const { return adUnitName; }

private:
    void CompletionAction();

    bool paused = false;
    Signal<>::ListenerId closedListener = 0;  ///< On the facade from Show() to the end of that interstitial.
};

}  // namespace vekt
