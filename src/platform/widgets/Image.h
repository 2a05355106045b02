#pragma once

#include <memory>

#include "platform/scene/EnumNames.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Sprite.h"

namespace vekt {

/// How a filled image shows only part of itself.
enum class FillMethod { Horizontal, Vertical, Radial360 };
VEKT_ENUM_NAMES(FillMethod, "Horizontal", "Vertical", "Radial360");

/// A sprite (or a plain colour without one) stretched over the widget's rectangle, tinted by color.
/// With fill on, only fillAmount of it shows: from the left or bottom (fillOrigin 0) or from the right or top
/// (fillOrigin 1); a radial fill sweeps from the top, clockwise unless fillClockwise is off.
class Image : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    bool fill = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  ///< Clamped into [0, 1] when drawn.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;  ///< Fits the sprite inside the rectangle keeping its shape.

    void Build(WidgetMesh& mesh) const override;
};

}  // namespace vekt
