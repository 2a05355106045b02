/*
 * Works out whether a graphic is drawn, from its own state up to its canvas, and the colour it is
 * drawn in.
 */
#include "platform/widgets/Graphic.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

namespace vekt {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::IsDrawn() const {
    if (!IsActiveAndEnabled()) return false;
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Canvas* canvas = rt->GetCanvas();
    return canvas && canvas->IsActiveAndEnabled();
}

// Alpha multiplies as well: 0.5 under a tint of 0.5 draws at 0.25.
Color Graphic::DrawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }

VEKT_COMPONENT(Graphic) { t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget); }

}  // namespace vekt
