#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/FieldCodec.h"
#include "platform/widgets/Text.h"

namespace vekt {

/// Margins inside a rectangle, in canvas units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

/// Scene data gives margins as {"left":..,"right":..,"top":..,"bottom":..} (missing sides are 0).
template <>
struct FieldCodec<RectOffset> {
    static void Read(const Json& j, RectOffset& out, LoadContext& ctx, const Location& where);
};

/// Lays out the active child widgets of its object in a grid of equal cells, filled from startCorner along
/// startAxis. A constraint fixes the number of columns or rows; flexible fits as many columns as the width takes.
class GridLayoutGroup : public Component {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    RectOffset padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    TextAlign childAlignment = TextAlign::UpperLeft;  ///< Where the block of cells sits inside the padded rectangle.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    /// Places the children now; the layout pass calls it every frame.
    void SetLayout();
};

VEKT_ENUM_NAMES(GridLayoutGroup::Corner, "UpperLeft", "UpperRight", "LowerLeft", "LowerRight");
VEKT_ENUM_NAMES(GridLayoutGroup::Axis, "Horizontal", "Vertical");
VEKT_ENUM_NAMES(GridLayoutGroup::Constraint, "Flexible", "FixedColumnCount", "FixedRowCount");

}  // namespace vekt
