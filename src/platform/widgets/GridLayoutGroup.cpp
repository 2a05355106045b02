/*
 * Arranges child widgets in a grid and reads the grid's margins from scene data. SetLayout
 * collects the active children, settles the columns and rows from the constraint, aligns the block
 * of cells within the padding, and writes each child's anchors, size and position. It works in
 * distances from the top left corner, with Y down, and converts to the canvas's Y up only when it
 * stores a position. Whatever a child had in those fields is overwritten on each call.
 */
#include "platform/widgets/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/RectTransform.h"

namespace vekt {

namespace {

// Rounds up for positive counts: 7 cells in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

// How many cells of a size fit along a length, at least one.
int FitCount(float length, float cell, float spacing) {
    if (cell + spacing <= 0) return 1;
    // N cells have only N - 1 gaps, so one spacing is added to the length: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small extra keeps float error from losing a cell
    // that fits exactly.
    return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / (cell + spacing))));
}

float AlignShare(TextAlign a, bool horizontal) {
    // Reads the alignment as a three-by-three table numbered row by row, giving shares of 0, 0.5
    // or 1. Value 5 is column 2, row 1: 1 across and 0.5 down.
    const int i = static_cast<int>(a);
    return (horizontal ? i % 3 : i / 3) * 0.5f;
}

}  // namespace

void GridLayoutGroup::SetLayout() {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> cells;
    for (const auto& child : gameObject().children()) {
        // Inactive children take no cell, so the ones after them close up.
        if (!child->activeSelf()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) cells.push_back(rt);
    }
    const int n = static_cast<int>(cells.size());
    if (n == 0) return;

    const Vector2 size = own->Size();
    // At least 1, since the count becomes a divisor below.
    const int count = std::max(1, constraintCount);
    int columns = 1;
    int rows = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = count;
            rows = CeilDiv(n, columns);
            break;
        case Constraint::FixedRowCount:
            rows = count;
            columns = CeilDiv(n, rows);
            break;
        case Constraint::Flexible:
            columns = FitCount(size.x - padding.horizontal(), cellSize.x, spacing.x);
            rows = FitCount(size.y - padding.vertical(), cellSize.y, spacing.y);
            break;
    }
    const bool horizontalFirst = startAxis == Axis::Horizontal;
    const int perLine = horizontalFirst ? columns : rows;
    // Only lines that hold cells count towards the block being aligned. With 5 cells and room for
    // 3 columns and 4 rows, filling horizontally uses 3 columns and 2 rows.
    int usedColumns = 0;
    int usedRows = 0;
    if (horizontalFirst) {
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    const Vector2 needed{static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                         static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
    // Negative when the cells outgrow the rectangle; a centred block then sticks out equally on
    // both sides.
    const Vector2 free{size.x - padding.horizontal() - needed.x, size.y - padding.vertical() - needed.y};
    const float startLeft = padding.left + free.x * AlignShare(childAlignment, true);
    const float startTop = padding.top + free.y * AlignShare(childAlignment, false);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        int column = horizontalFirst ? i % perLine : i / perLine;
        int row = horizontalFirst ? i / perLine : i % perLine;
        // Mirrors the order within the used block: with 3 columns, column 0 becomes 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        const float left = startLeft + (cellSize.x + spacing.x) * static_cast<float>(column);
        const float top = startTop + (cellSize.y + spacing.y) * static_cast<float>(row);
        RectTransform& cell = *cells[static_cast<std::size_t>(i)];
        // Anchored at the top left of the grid, so positions read as offsets from that corner.
        cell.anchorMin = {0, 1};
        cell.anchorMax = {0, 1};
        cell.sizeDelta = cellSize;
        // The position is that of the pivot, hence the pivot terms. A 100x100 cell at left 0, top
        // 0 with a centred pivot lands at (50, -50).
        cell.anchoredPosition = {left + cellSize.x * cell.pivot.x, -(top + cellSize.y * (1.0f - cell.pivot.y))};
    }
}

void FieldCodec<RectOffset>::Read(const Json& j, RectOffset& out, LoadContext& ctx, const Location& where) {
    if (!j.is_object()) return ctx.Error(where, "expected margins {\"left\",\"right\",\"top\",\"bottom\"}");
    // Filled separately so that an unknown side, which returns early, leaves out untouched.
    RectOffset read;
    for (const auto& [key, value] : j.items()) {
        float* side = key == "left"     ? &read.left
                      : key == "right"  ? &read.right
                      : key == "top"    ? &read.top
                      : key == "bottom" ? &read.bottom
                                        : nullptr;
        if (!side) return ctx.Error(where / key, "unknown side");
        FieldCodec<float>::Read(value, *side, ctx, where / key);
    }
    out = read;
}

// These strings are the keys used in scene data, so renaming one cuts off scenes that already use
// it.
VEKT_COMPONENT(GridLayoutGroup) {
    t.Field("padding", &GridLayoutGroup::padding)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("childAlignment", &GridLayoutGroup::childAlignment)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace vekt
