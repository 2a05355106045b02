#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"

namespace vekt {

/// Scales its Canvas so that a layout made for a reference resolution fits any screen. The reference is the
/// portrait or the landscape one as layout says; FollowScreen takes it from the screen's shape (taller than wide
/// is portrait) every time. matchWidthOrHeight blends, in log space, between fitting the width (0) and fitting
/// the height (1).
class CanvasScaler : public Component {
public:
    enum class Layout { FollowScreen, Portrait, Landscape };

    Layout layout = Layout::FollowScreen;
    Vector2 referenceResolutionPortrait{1080, 1920};
    Vector2 referenceResolutionLandscape{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    /// Pixels per canvas unit for a screen of the given size in pixels.
    float ScaleFactorFor(Vector2 screenPixels) const;
    /// Whether the portrait reference is in use for a screen of the given size.
    bool IsPortraitFor(Vector2 screenPixels) const;
};

VEKT_ENUM_NAMES(CanvasScaler::Layout, "FollowScreen", "Portrait", "Landscape");

}  // namespace vekt
