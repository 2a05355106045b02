#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdOrientation.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"

namespace vekt {

class Button;
class Image;
class RectTransform;

/// The house banner: while shown it changes its picture every updatePeriod real seconds and keeps its holder
/// fitted to a share of the screen, refitted when the device turns. A click opens the product's store page.
class SelfAdBanner : public Component {
public:
    using Orientation = AdOrientation;

    /// One banner picture and the product its click opens (none when empty).
    struct ImageURLPair {
        std::shared_ptr<const Sprite> sprite;
        std::string prodName;
    };

    std::string GooglePlayURLPrefix = "market://details?id=";
    std::vector<ImageURLPair> bannerImageList;
    float updatePeriod = 20.0f;  ///< Real seconds between picture changes.
    bool randomized = true;
    Ref<Image> imageHolder;  ///< Showing it shows the banner.
    Ref<Button> btnBanner;
    int horizontalMargin = 5;  ///< Taken off each side of the fitted width.
    int verticalMargin = 5;    ///< Taken once off the fitted height.
    float portraitHeightBoundRatio = 0.2f;   ///< Of the long side; 0 is the whole side.
    float portraitWidthBoundRatio = 0.99f;   ///< Of the short side.
    float landscapeHeightBoundRatio = 0.15f; ///< Of the short side.
    float landscapeWidthBoundRatio = 0.45f;  ///< Of the long side.

    void Start() override;
    void Update() override;

    /// Shows the holder; the picture changes on the first shown frame.
    void Show();
    /// Hides the holder, so that the next showing starts with a new picture.
    void Destroy();
    bool IsShowing() const { return isShowing; }

    /// The largest box of the picture's shape inside bndbox, less the margins where they fit (width margin on
    /// both sides, height margin once).
    static Vector2 FitBoundingBox(Vector2 bndbox, float imgwidth, float imgheight, float widthmargin,
                                  float heightmargin);
    /// The holder size in pixels for a screen of width by height pixels in orientation o.
    Vector2 FittedSize(int width, int height, Orientation o) const;

    int CurrentIndex() const { return currentIndex; }
    Orientation CurrentOrientation() const { return currentOrientation; }

private:
    void UpdateContentTimer();
    void UpdateBannerContent();
    void FitHolderToScreen();
    static bool IsPortrait() { return IsPortraitScreen(); }

    Ref<RectTransform> rectXformImageHolder;
    float original_imageholder_width = 0.0f;
    float original_imageholder_height = 0.0f;
    Orientation currentOrientation = Orientation::Undefined;
    bool isShowing = false;
    float contentTimer = 0.0f;
    int currentIndex = -1;
};

template <>
struct FieldCodec<SelfAdBanner::ImageURLPair> {
    static void Read(const Json& j, SelfAdBanner::ImageURLPair& out, LoadContext& ctx, const Location& where);
};

}  // namespace vekt
