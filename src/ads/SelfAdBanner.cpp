/*
 * Shows a changing house banner in an image holder and sizes that holder to the screen. Start
 * records the holder's size and hides it; Show and Destroy then switch the holder's object and
 * isShowing together. While the flag is set, Update refits the holder after a change of
 * orientation and counts down to the next picture, which brings its own button link.
 */
#include "ads/SelfAdBanner.h"

#include <algorithm>

#include "ads/AdRandom.h"
#include "ads/RecordFields.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace vekt {

void SelfAdBanner::Start() {
    if (Image* holder = imageHolder.Get()) {
        rectXformImageHolder = holder->GetComponent<RectTransform>();
        if (RectTransform* rect = rectXformImageHolder.Get()) {
            // Measured before the first fit, because fitting overwrites the rectangle and every
            // later fit needs the original proportions.
            const Vector2 size = rect->Size();
            original_imageholder_width = size.x;
            original_imageholder_height = size.y;
        }
        holder->gameObject().SetActive(false);
        isShowing = false;
    }
    FitHolderToScreen();
}

void SelfAdBanner::Update() {
    if (!isShowing) return;
    FitHolderToScreen();
    UpdateContentTimer();
}

void SelfAdBanner::Show() {
    if (Image* holder = imageHolder.Get()) {
        holder->gameObject().SetActive(true);
        isShowing = true;
    }
}

// Only hides the holder, so Show can bring it back. Zeroing the timer makes the first Update after
// that pick a new picture at once.
void SelfAdBanner::Destroy() {
    if (Image* holder = imageHolder.Get()) {
        holder->gameObject().SetActive(false);
        contentTimer = 0.0f;
        isShowing = false;
    }
}

// Counts in unscaled time, so pictures keep changing while the game clock is stopped. The change
// comes on the Update after the timer runs out: with a period of 1 and frames of 0.4 s it goes 1,
// 0.6, 0.2, -0.2, then the next picture, and the overshoot is dropped.
void SelfAdBanner::UpdateContentTimer() {
    if (contentTimer > 0.0f) {
        contentTimer -= Time::UnscaledDeltaTime();
        return;
    }
    contentTimer = updatePeriod;
    UpdateBannerContent();
}

void SelfAdBanner::UpdateBannerContent() {
    Image* holder = imageHolder.Get();
    if (!holder || bannerImageList.empty()) return;
    const int count = static_cast<int>(bannerImageList.size());
    // In sequence the index wraps, so with three pictures 2 is followed by 0. A random draw may
    // repeat the picture already showing.
    currentIndex = randomized ? AdRandom::Range(0, count) : (currentIndex + 1) % count;
    const ImageURLPair& entry = bannerImageList[static_cast<std::size_t>(currentIndex)];
    holder->sprite = entry.sprite;
    Button* button = btnBanner.Get();
    if (!button) return;
    // Removed before prodName is checked, so a picture without a product does not keep the
    // previous picture's link.
    button->onClick.RemoveAllListeners();
    if (entry.prodName.empty()) return;
    button->onClick.AddListener(*this, [this] {
        // The index is read at the click, not when the listener is added, so it is checked against
        // the list as it is then.
        if (currentIndex < 0 || currentIndex >= static_cast<int>(bannerImageList.size())) return;
        Device::OpenURL(GooglePlayURLPrefix + bannerImageList[static_cast<std::size_t>(currentIndex)].prodName);
    });
}

// Sorting the two sides by orientation makes the order of width and height irrelevant. A ratio of
// 0 means the whole side: a 1080 by 1920 portrait screen with ratios 0 for width and 0.1 for
// height gives a box of 1080 by 192.
Vector2 SelfAdBanner::FittedSize(int width, int height, Orientation o) const {
    const bool portrait = o == Orientation::Portrait;
    const float baseWidth = static_cast<float>(portrait ? std::min(width, height) : std::max(width, height));
    const float baseHeight = static_cast<float>(portrait ? std::max(width, height) : std::min(width, height));
    const float widthRatio = portrait ? portraitWidthBoundRatio : landscapeWidthBoundRatio;
    const float heightRatio = portrait ? portraitHeightBoundRatio : landscapeHeightBoundRatio;
    const Vector2 box{widthRatio == 0.0f ? baseWidth : widthRatio * baseWidth,
                      heightRatio == 0.0f ? baseHeight : heightRatio * baseHeight};
    return FitBoundingBox(box, original_imageholder_width, original_imageholder_height,
                          static_cast<float>(horizontalMargin), static_cast<float>(verticalMargin));
}

void SelfAdBanner::FitHolderToScreen() {
    RectTransform* rect = rectXformImageHolder.Get();
    if (!imageHolder || !rect) return;
    // A holder set with no width or height has no shape to keep.
    if (original_imageholder_width <= 0.0f || original_imageholder_height <= 0.0f) return;
    const Orientation o = IsPortrait() ? Orientation::Portrait : Orientation::Landscape;
    // Update calls this on every shown frame; the early return limits the resizing to frames where
    // the orientation has flipped.
    if (o == currentOrientation) return;
    currentOrientation = o;
    const Vector2 size = FittedSize(Screen::Width(), Screen::Height(), o);
    // The fit is in pixels; the holder is measured in its canvas's units.
    const Canvas* canvas = rect->GetCanvas();
    // At a scale factor of 2, 540 pixels become 270 units. A missing canvas or a factor of 0 or
    // less counts as 1, which also keeps the divisions below valid.
    const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y / scale);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x / scale);
}

Vector2 SelfAdBanner::FitBoundingBox(Vector2 bndbox, float imgwidth, float imgheight, float widthmargin,
                                     float heightmargin) {
    float bw = bndbox.x;
    float bh = bndbox.y;
    if (imgwidth <= 0.0f || imgheight <= 0.0f || bw <= 0.0f || bh <= 0.0f) return bndbox;
    // The tighter side rules. For a 320 by 50 holder in a 1080 by 192 box, 5.625 is below 6.4, so
    // the width stays and the height becomes 168.75.
    if (bw / bh < imgwidth / imgheight) {
        bh = bw * imgheight / imgwidth;
    } else {
        bw = bh * imgwidth / imgheight;
    }
    // The width loses its margin on both sides, the height only once, and a margin that would
    // leave nothing is ignored. Margins come off after the fit, so they shift the proportions
    // slightly.
    const float width = bw - 2.0f * widthmargin > 0.0f ? bw - 2.0f * widthmargin : bw;
    const float height = bh - heightmargin > 0.0f ? bh - heightmargin : bh;
    return {width, height};
}

// This is the banner's own nested pair, with one sprite and a product name, not the ImageURLPair
// of the full-screen ads.
void FieldCodec<SelfAdBanner::ImageURLPair>::Read(const Json& j, SelfAdBanner::ImageURLPair& out, LoadContext& ctx,
                                                  const Location& where) {
    using Pair = SelfAdBanner::ImageURLPair;
    ReadRecord<Pair>(j, out, ctx, where,
                     {{"sprite", [&ctx](const Json& v, Pair& r, const Location& w) {
                           FieldCodec<std::shared_ptr<const Sprite>>::Read(v, r.sprite, ctx, w);
                       }},
                      {"prodName", [&ctx](const Json& v, Pair& r, const Location& w) {
                           FieldCodec<std::string>::Read(v, r.prodName, ctx, w);
                       }}});
}

// The index, timer, orientation and recorded holder size are left out, as they are worked out
// while running.
VEKT_COMPONENT(SelfAdBanner) {
    using S = SelfAdBanner;
    t.Field("GooglePlayURLPrefix", &S::GooglePlayURLPrefix)
        .Field("bannerImageList", &S::bannerImageList)
        .Field("updatePeriod", &S::updatePeriod)
        .Field("randomized", &S::randomized)
        .Field("imageHolder", &S::imageHolder)
        .Field("btnBanner", &S::btnBanner)
        .Field("horizontalMargin", &S::horizontalMargin)
        .Field("verticalMargin", &S::verticalMargin)
        .Field("portraitHeightBoundRatio", &S::portraitHeightBoundRatio)
        .Field("portraitWidthBoundRatio", &S::portraitWidthBoundRatio)
        .Field("landscapeHeightBoundRatio", &S::landscapeHeightBoundRatio)
        .Field("landscapeWidthBoundRatio", &S::landscapeWidthBoundRatio)
        .Method("Show", &S::Show)
        .Method("Destroy", &S::Destroy);
}

}  // namespace vekt
