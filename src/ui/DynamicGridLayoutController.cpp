/*
 * Recomputes a grid's cell size whenever its rectangle or its column or row count changes. Each
 * path ends in UpdateGridCellSize, which works on the two components looked up in Start.
 */
#include "ui/DynamicGridLayoutController.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/RectTransform.h"

namespace vekt {

void DynamicGridLayoutController::Start() {
    rectXfrom = GetComponent<RectTransform>();
    gridLayout = GetComponent<GridLayoutGroup>();
    UpdateGridCellSize();
}

void DynamicGridLayoutController::OnRectTransformDimensionsChange() { UpdateGridCellSize(); }

void DynamicGridLayoutController::SetNumColumn(int val) {
    nCol = val;
    UpdateGridCellSize();
}

void DynamicGridLayoutController::SetNumRow(int val) {
    nRow = val;
    UpdateGridCellSize();
}

void DynamicGridLayoutController::UpdateGridCellSize() {
    RectTransform* rect = rectXfrom.Get();
    GridLayoutGroup* grid = gridLayout.Get();
    // Calls that come before Start has filled the references do nothing, and a count of zero never
    // reaches the division.
    if (!rect || !grid || nCol <= 0 || nRow <= 0) return;
    const Vector2 size = rect->Size();
    // Gaps number one fewer than columns: width 100, padding 10 a side, spacing 5 and 5 columns
    // give (100 - 20 - 20) / 5 = 12.
    const float width = (size.x - (grid->padding.left + grid->padding.right) - grid->spacing.x * (nCol - 1)) / nCol;
    const float height = (size.y - (grid->padding.top + grid->padding.bottom) - grid->spacing.y * (nRow - 1)) / nRow;
    grid->cellSize = Vector2{width, height};
}

VEKT_COMPONENT(DynamicGridLayoutController) {
    t.Field("nCol", &DynamicGridLayoutController::nCol)
        .Field("nRow", &DynamicGridLayoutController::nRow)
        .Method("SetNumColumn", &DynamicGridLayoutController::SetNumColumn)
        .Method("SetNumRow", &DynamicGridLayoutController::SetNumRow);
}

}  // namespace vekt
