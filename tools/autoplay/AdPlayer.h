#pragma once

#include <ostream>

#include "platform/scene/Component.h"

namespace vekt {

class AdSystem;
class RudeRuruManager;

/// How autoplay meets the house advertisements: it closes each interstitial with its close button after one real
/// second, lets every rewarded ad run to its reward, and with --bonus asks for bonuses through the real dialog
/// and prints one JSON line per advertisement shown. Lives on an object of its own that survives scene loads.
class AdPlayer : public Component {
public:
    static constexpr double kInterstitialSeconds = 1.0;

    void Configure(bool bonus, std::ostream& out);
    void Update() override;

    /// Confirms a bonus-shakes request when the shakes run out and a bonus-balls request when the stock runs out
    /// while balls are still detained, each at most once a level.
    void RequestBonuses(RudeRuruManager& manager);
    /// A new level: its requests and rewards start afresh.
    void BeginLevel();
    int RewardedBalls() const { return rewardedBalls_; }
    int RewardedShakes() const { return rewardedShakes_; }

private:
    enum class Kind { Banner, Interstitial, Rewarded };
    enum class Request { None, Balls, Shakes };
    /// One advertisement's time on screen.
    struct Showing {
        bool shown = false;
        double realStart = 0.0;
        double gameStart = 0.0;
    };

    void Follow(Kind kind, bool shown, Showing& showing);
    /// The rewarded ad is timed by the facade's signals: it starts and ends inside a frame.
    void FollowRewarded(AdSystem& ads);
    void EndRewarded(bool rewarded);
    void Report(Kind kind, const char* outcome, const Showing& showing) const;

    Ref<AdSystem> followed_;  ///< The facade whose signals time the rewarded ad.
    bool bonus_ = false;
    std::ostream* out_ = nullptr;
    Showing banner_;
    Showing interstitial_;
    Showing rewarded_;
    Request asked_ = Request::None;  ///< The request the dialog or the advertisement is answering.
    int askedAmount_ = 0;            ///< What the request grants when rewarded.
    bool dialogSeen_ = false;        ///< The dialog has had the frame in which it wires its buttons.
    bool ballsRequested_ = false;
    bool shakesRequested_ = false;
    int rewardedBalls_ = 0;
    int rewardedShakes_ = 0;
};

}  // namespace vekt
