/*
 * Works out widget rectangles from anchors, pivot, offset and size, in canvas units. Rect computes
 * afresh on every call by climbing through the parents, while Layout is handed the parent's area
 * and keeps its result until an input changes. Both go through PlaceIn, so they agree on the same
 * inputs. Only Layout tells the object's components of a new size, so a changed field is seen by
 * Rect at once but by listeners only after the next Layout.
 */
#include "platform/widgets/RectTransform.h"

#include <cmath>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Canvas.h"

namespace vekt {

namespace {

// Changes smaller than this are rounding, not a new size.
constexpr float kSizeTolerance = 1e-3f;

// Anchors give a box inside the area, sizeDelta grows or shrinks it, and the pivot decides which
// point stays put. In an area 800 wide, anchors 0 and 1 with sizeDelta -20, pivot 0.5 and no
// offset give a width of 780 around 400, so 10 to 790. With both anchors at 0.5 the box has no
// width and sizeDelta is the whole size.
CanvasRect PlaceIn(const CanvasRect& area, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                   Vector2 anchoredPosition, Vector2 sizeDelta) {
    const Vector2 areaSize = area.size();
    const Vector2 lo{area.min.x + anchorMin.x * areaSize.x, area.min.y + anchorMin.y * areaSize.y};
    const Vector2 hi{area.min.x + anchorMax.x * areaSize.x, area.min.y + anchorMax.y * areaSize.y};
    const Vector2 size = hi - lo + sizeDelta;
    const Vector2 pivotAt{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                          lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    const Vector2 min{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y};
    return CanvasRect{min, min + size};
}

CanvasRect ParentArea(const RectTransform& rt) {
    if (const RectTransform* parent = rt.ParentRect()) return parent->Rect();
    if (const Canvas* canvas = rt.GetCanvas()) return CanvasRect{{0, 0}, canvas->Size()};
    return CanvasRect{{0, 0}, Canvas::ScreenSize()};
}

}  // namespace

RectTransform* RectTransform::ParentRect() const {
    // A canvas's own rectangle is the screen, whatever lies above it.
    if (gameObject().GetComponent<Canvas>()) return nullptr;
    // Parents without a RectTransform are stepped over, so plain grouping objects do not affect
    // placement.
    for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (auto* rt = o->GetComponent<RectTransform>()) return rt;
    }
    return nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
        if (auto* canvas = o->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

CanvasRect RectTransform::Rect() const {
    if (const Canvas* canvas = gameObject().GetComponent<Canvas>()) return CanvasRect{{0, 0}, canvas->Size()};
    return PlaceIn(ParentArea(*this), anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
}

CanvasRect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    const Vector2 min{-size.x * pivot.x, -size.y * pivot.y};
    return CanvasRect{min, min + size};
}

CanvasRect RectTransform::ScreenRect() const {
    const CanvasRect r = Rect();
    const Canvas* canvas = GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    return CanvasRect{r.min * scale, r.max * scale};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 areaSize = ParentArea(*this).size();
    if (axis == Axis::Horizontal) {
        // The inverse of the size in PlaceIn. For a size of 300 in a parent 800 wide with anchors
        // 0.25 and 0.75, the anchors already span 400, so sizeDelta becomes -100.
        sizeDelta.x = size - areaSize.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - areaSize.y * (anchorMax.y - anchorMin.y);
    }
}

RectTransform::Placement RectTransform::CurrentPlacement(const CanvasRect& parentArea) const {
    return Placement{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, parentArea};
}

CanvasRect RectTransform::Layout(const CanvasRect& parentArea) {
    const Placement now = CurrentPlacement(parentArea);
    if (laidOut_ && now == laidOutFrom_) return laidOutRect_;
    laidOut_ = true;
    laidOutFrom_ = now;
    // A canvas's own rectangle is the area it is given, whatever its fields say.
    const bool canvas = gameObject().GetComponent<Canvas>() != nullptr;
    laidOutRect_ = canvas ? parentArea : PlaceIn(parentArea, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
    // The inputs and result are stored before listeners run. A field that a listener changes on
    // this widget then differs from laidOutFrom_, so the next call measures again.
    NotifyIfResized(laidOutRect_.size());
    return laidOutRect_;
}

void RectTransform::NotifyIfResized(Vector2 size) {
    const bool first = notifiedSize_.x < 0;
    const bool changed =
        std::fabs(size.x - notifiedSize_.x) > kSizeTolerance || std::fabs(size.y - notifiedSize_.y) > kSizeTolerance;
    // The comparison is with the size last recorded, not the last one measured, so many tiny
    // changes add up until they pass the tolerance.
    if (!changed) return;
    notifiedSize_ = size;
    // The first measurement is where the widget starts, not a change of size.
    if (first) return;
    // Listeners are collected first because a callback may change the object's component list,
    // which must not be walked meanwhile. Each reference is tested again just before its call.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : gameObject().components()) listeners.emplace_back(c.get());
    for (const Ref<Component>& c : listeners) {
        if (c && c->IsActiveAndEnabled()) c->OnRectTransformDimensionsChange();
    }
}

VEKT_COMPONENT(RectTransform) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace vekt
