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
/// of its object at the next layout pass, which runs every frame and before drawing and measures again only the
/// widgets whose fields or parent's rectangle changed.
/// The object's Transform plays no part in where a widget is drawn.
class RectTransform final : public Component {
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

    /// For the layout pass: the rectangle inside the parent's area (the canvas's own for a canvas), measured again
    /// only when the fields or that area changed since the last pass, and then delivering
    /// OnRectTransformDimensionsChange if the size differs from the one last delivered.
    CanvasRect Layout(const CanvasRect& parentArea);

private:
    /// What the rectangle follows from: measured again only when one of these changes.
    struct Placement {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        CanvasRect parentArea;
        bool operator==(const Placement&) const = default;
    };

    Placement CurrentPlacement(const CanvasRect& parentArea) const;
    void NotifyIfResized(Vector2 size);

    Vector2 notifiedSize_{-1, -1};
    bool laidOut_ = false;
    Placement laidOutFrom_{};
    CanvasRect laidOutRect_{};
};

}  // namespace vekt
