#pragma once

#include "platform/scene/Component.h"

namespace vekt {

class GridLayoutGroup;
class RectTransform;

/// Sizes a grid's cells so that nCol columns and nRow rows fill its rectangle.
class DynamicGridLayoutController : public Component {
public:
    void Start() override;
    void OnRectTransformDimensionsChange() override;
    void SetNumColumn(int val);
    void SetNumRow(int val);
    void UpdateGridCellSize();

    int nCol = 5;
    int nRow = 6;
    Ref<RectTransform> rectXfrom;
    Ref<GridLayoutGroup> gridLayout;
};

}  // namespace vekt
