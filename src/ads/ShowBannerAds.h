#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace vekt {

/// Keeps the banner up while its menu is shown: checks every checkPeriod real seconds that it shows, renews it
/// every renewPeriod real seconds when that is above 0, and takes it down when paused or removed.
class ShowBannerAds : public Component {
public:
    /// The placement name; none (unset) stops the checks, an empty name is still passed on.
    std::optional<std::string> adUnitName = "Level Transit";
    float checkPeriod = 2.0f;  ///< Its absolute value is used.
    float renewPeriod = 0.0f;  ///< Renewal is off unless above 0.
    bool pauseOnStart = false;
    bool checkOnStart = false;
    bool forcedDirect = false;
    std::string adUnitIDDirect;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CheckShowBanner();
    bool IsBannerShowing() const;
    void RemoveBanner();
    void Pause();
    void Resume();
    bool IsPaused() const { return paused; }
    void SetAdUnitName(std::optional<std::string> nm) { adUnitName = std::move(nm); }
    const std::optional<std::string>& GetAdUnitName() const { return adUnitName; }
    void ForceDirectBanner(bool tgt = true) { forcedDirect = tgt; }
    bool IsForcedDirect() const { return forcedDirect; }
    void SetDirectAdUnitID(std::string id) { adUnitIDDirect = std::move(id); }
    const std::string& GetDirectAdUnitID() const { return adUnitIDDirect; }

private:
    bool paused = false;
    float bannerTimer = 0.0f;
    float renewTimer = 0.0f;
};

}  // namespace vekt
