#pragma once

#include <functional>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace vekt {

class Graphic;

/// The root of a widget tree drawn over the screen. Its rectangle is the whole drawable surface, measured in
/// canvas units: pixels divided by ScaleFactor(). Canvases draw in order of sortingOrder, then of creation;
/// inside one canvas widgets draw parents first, children after, siblings in order. Later is on top.
class Canvas final : public Component {
public:
    int sortingOrder = 0;

    Canvas();
    ~Canvas() override;

    /// Pixels per canvas unit: from a CanvasScaler on the same object, else 1.
    float ScaleFactor() const;
    /// The canvas size in canvas units.
    Vector2 Size() const;
    /// The drawing surface in pixels: the drawable of the window, or with none the application's window size.
    static Vector2 ScreenSize();

    /// Every canvas that is active and enabled, in drawing order (bottom first).
    static std::vector<Canvas*> AllInDrawOrder();
    /// Places grid children and sends size-change notices under every drawn canvas.
    static void LayoutAll();
    /// Calls fn for every drawn graphic of every canvas, in drawing order (bottom first).
    static void ForEachDrawnGraphic(const std::function<void(Graphic&)>& fn);

private:
    unsigned long long order_ = 0;
};

}  // namespace vekt
