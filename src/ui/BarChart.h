#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace vekt {

class Image;
class Text;

/// A column chart made of filled images, one a value, oldest left; the scale's top is a round number at or above
/// the largest value, written in the scale's texts.
class BarChart : public Component {
public:
    /// Shows the values, the latest last; bars beyond them stand empty, values beyond the bars are dropped from
    /// the front.
    void SetValues(const std::vector<int>& values);
    /// The scale's top for a largest value: 1, 2 or 5 times a power of ten (10 for nothing above 0).
    static int ScaleTop(int largest);

    int Top() const { return top; }

    std::vector<Ref<Image>> bars;  ///< Vertically filled images, left to right.
    Ref<Text> txtTop;              ///< Shows the scale's top.
    Ref<Text> txtMiddle;           ///< Shows half of it.

private:
    int top = 10;
};

}  // namespace vekt
