#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace vekt {

class RectTransform;
class WidgetMesh;

/// Something drawn in a widget's rectangle. Disabled (enabled = false) it is neither drawn nor hit by presses.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;  ///< Whether presses stop at this graphic.

    /// Set by a Button or Toggle while pressed or disabled (not scene data); multiplies color when drawn.
    Color tint{1, 1, 1, 1};

    /// The rectangle of this graphic's object; null if the object has none.
    RectTransform* rectTransform() const;
    /// Drawn this frame: enabled, on an active object with a rectangle, under an active canvas.
    bool IsDrawn() const;
    /// color times tint.
    Color DrawColor() const;

    /// Adds its triangles, in drawable pixels, to the frame's mesh.
    virtual void Build(WidgetMesh& mesh) const = 0;
};

}  // namespace vekt
