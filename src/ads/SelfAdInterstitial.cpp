/*
 * Puts a full-screen picture up on request and chooses again when the screen turns. Show()
 * activates the holder and forces a choice, while Update() asks each frame without force. Both go
 * through UpdateInterstitialContent(), which works only while isShowing is true, and that needs a
 * holder. The close button raises its signal and then hides the holder through Destroy().
 */
#include "ads/SelfAdInterstitial.h"

#include "ads/FullScreenPicture.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace vekt {

void SelfAdInterstitial::Start() {
    if (Image* holder = imageHolder.Get()) holder->gameObject().SetActive(false);
    isShowing = false;
    if (Button* close = btnClose.Get()) {
        close->onClick.AddListener(*this, [this] {
            SelfInterstitial_Closed.Invoke();
            Destroy();
        });
    }
}

void SelfAdInterstitial::Update() { UpdateInterstitialContent(false); }

void SelfAdInterstitial::Show() {
    if (Image* holder = imageHolder.Get()) {
        holder->gameObject().SetActive(true);
        isShowing = true;
    }
    UpdateInterstitialContent(true);
}

void SelfAdInterstitial::Destroy() {
    if (Image* holder = imageHolder.Get()) {
        holder->gameObject().SetActive(false);
        isShowing = false;
    }
}

void SelfAdInterstitial::UpdateInterstitialContent(bool forcedUpdate) {
    Image* holder = imageHolder.Get();
    if (!isShowing || !holder || interstitialImageList.empty()) return;
    const Orientation o = IsPortrait() ? Orientation::Portrait : Orientation::Landscape;
    // currentOrientation keeps its value after Destroy(), so an unforced call does nothing until
    // the screen turns. Show() must force the choice, or a second showing in the same orientation
    // would keep the old picture.
    if (!forcedUpdate && o == currentOrientation) return;
    currentOrientation = o;
    FullScreenPicture::Choose(interstitialImageList, randomized, o, currentIndex, *holder, btnInterstitial.Get(),
                              *this);
}

VEKT_COMPONENT(SelfAdInterstitial) {
    using S = SelfAdInterstitial;
    t.Field("interstitialImageList", &S::interstitialImageList)
        .Field("randomized", &S::randomized)
        .Field("imageHolder", &S::imageHolder)
        .Field("btnInterstitial", &S::btnInterstitial)
        .Field("btnClose", &S::btnClose)
        .Field("SelfInterstitial_Closed", &S::SelfInterstitial_Closed)
        .Method("Show", &S::Show)
        .Method("Destroy", &S::Destroy);
}

}  // namespace vekt
