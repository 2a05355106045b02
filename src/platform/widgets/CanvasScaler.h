#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace vekt {

/// Scales its Canvas so that a layout made for a reference resolution fits any screen. The reference follows the
/// screen's shape: portrait (taller than wide) or landscape. matchWidthOrHeight blends, in log space, between
/// fitting the width (0) and fitting the height (1).
class CanvasScaler : public Component {
public:
    Vector2 referenceResolutionPortrait{1080, 1920};
    Vector2 referenceResolutionLandscape{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    /// Pixels per canvas unit for a screen of the given size in pixels.
    float ScaleFactorFor(Vector2 screenPixels) const;
};

}  // namespace vekt
