/*
 * Picks the reference resolution that suits a screen and condenses the width and height ratios
 * into one scale factor, then registers the settings under their scene-data names.
 */
#include "platform/widgets/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

bool CanvasScaler::IsPortraitFor(Vector2 screenPixels) const {
    switch (layout) {
        case Layout::Portrait: return true;
        case Layout::Landscape: return false;
        case Layout::FollowScreen: break;
    }
    // A square screen counts as landscape, since only a strictly taller one is portrait.
    return screenPixels.y > screenPixels.x;
}

float CanvasScaler::ScaleFactorFor(Vector2 screenPixels) const {
    const Vector2 reference = IsPortraitFor(screenPixels) ? referenceResolutionPortrait : referenceResolutionLandscape;
    // The logarithms below need positive ratios.
    if (screenPixels.x <= 0 || screenPixels.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    // Blending in log space treats halving and doubling alike.
    const float logWidth = std::log2(screenPixels.x / reference.x);
    const float logHeight = std::log2(screenPixels.y / reference.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A 3840x1080 screen against 1920x1080 has logs 1 and 0; a match of 0.5 gives 2^0.5, about
    // 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

VEKT_COMPONENT(CanvasScaler) {
    t.Field("layout", &CanvasScaler::layout)
        .Field("referenceResolutionPortrait", &CanvasScaler::referenceResolutionPortrait)
        .Field("referenceResolutionLandscape", &CanvasScaler::referenceResolutionLandscape)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace vekt
