#pragma once

#include <vector>

#include "ads/AdOrientation.h"
#include "ads/ImageURLPair.h"
#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace vekt {

class Button;
class Image;

/// The house interstitial: one picture over the whole screen, in the version for the screen's orientation, until
/// its close button is pressed. It leaves the game clock alone.
class SelfAdInterstitial : public Component {
public:
    using Orientation = AdOrientation;

    std::vector<ImageURLPair> interstitialImageList;
    bool randomized = true;
    Ref<Image> imageHolder;  ///< Full-screen; showing it shows the interstitial. The buttons sit inside it.
    Ref<Button> btnInterstitial;
    Ref<Button> btnClose;

    /// Raised by the close button while the interstitial is still on screen.
    Signal<> SelfInterstitial_Closed;

    void Start() override;
    void Update() override;

    /// Shows the holder with a newly chosen picture (another one when already showing).
    void Show();
    /// Hides it without a signal.
    void Destroy();
    bool IsShowing() const { return isShowing; }

    int CurrentIndex() const { return currentIndex; }
    Orientation CurrentOrientation() const { return currentOrientation; }

private:
    void UpdateInterstitialContent(bool forcedUpdate = false);
    static bool IsPortrait() { return IsPortraitScreen(); }

    bool isShowing = false;
    Orientation currentOrientation = Orientation::Undefined;
    int currentIndex = -1;
};

}  // namespace vekt
