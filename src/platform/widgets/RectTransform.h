#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/widgets/CanvasRect.h"

namespace vekt {

class Canvas;

/// The on-screen rectangle of a widget, placed inside its parent's rectangle (or the canvas) by anchors.
/// Anchors and pivot are fractions of the parent (0,0 bottom left, 1,1 top right); anchoredPosition is the pivot's
/// offset from the anchor point, and sizeDelta what the rectangle adds to the distance between its anchors.
/// When the size changes (fields, canvas scale, parent), OnRectTransformDimensionsChange reaches the components
/// of its object at the next layout pass, which runs every frame and before drawing.
/// The object's Transform plays no part in where a widget is drawn.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    /// The rectangle relative to its own pivot, in canvas units.
    CanvasRect LocalRect() const;
    /// The rectangle on the canvas, in canvas units (bottom left of the canvas is 0,0).
    CanvasRect Rect() const;
    /// Width and height in canvas units.
    Vector2 Size() const { return Rect().size(); }
    /// The rectangle in drawable pixels, origin bottom left.
    CanvasRect ScreenRect() const;
    /// Makes the size along one axis the given value, keeping the anchors (sizeDelta adjusts).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// The canvas this widget is drawn on: the nearest Canvas at or above its object; null for none.
    Canvas* GetCanvas() const;
    /// The RectTransform of the nearest parent object that has one; null at the top of the widget tree.
    RectTransform* ParentRect() const;

    /// Delivers OnRectTransformDimensionsChange if the size differs from the one last delivered; for the layout pass.
    void NotifyIfResized();

private:
    Vector2 notifiedSize_{-1, -1};
};

}  // namespace vekt
