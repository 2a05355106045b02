#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace vekt {

class DigitCounter;
class Image;
class Text;

/// With the high-contrast option, the counters draw their digits and captions in light colours on opaque dark
/// cells; without it, in the colours the scene gave them.
class HighContrastCounters : public Component {
public:
    void Start() override;

    bool IsOn() const { return on; }

    std::vector<Ref<DigitCounter>> counters;
    std::vector<Ref<Image>> cells;     ///< The counters' backgrounds.
    std::vector<Ref<Text>> captions;
    Color digitColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color captionColor{1.0f, 0.92f, 0.2f, 1.0f};
    Color cellColor{0.0f, 0.0f, 0.0f, 1.0f};

private:
    void Apply(bool high);

    std::vector<Color> counterColors;
    std::vector<Color> cellColors;
    std::vector<Color> captionColors;
    bool on = false;
};

}  // namespace vekt
