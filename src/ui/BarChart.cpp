/*
 * Shows the latest values as bar fills against a rounded scale. SetValues picks the values that
 * fit, lets ScaleTop choose the top, and divides each value by it.
 */
#include "ui/BarChart.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace vekt {

// The steps rise, so the first that reaches largest is the smallest that fits: 37 tries 10 and 20
// and gives 50; 130 gives 200.
int BarChart::ScaleTop(int largest) {
    if (largest <= 10) return 10;
    for (long long power = 10;; power *= 10) {
        for (const long long step : {1, 2, 5}) {
            if (step * power >= largest) return static_cast<int>(step * power);
        }
    }
}

void BarChart::SetValues(const std::vector<int>& values) {
    const std::size_t shown = std::min(values.size(), bars.size());
    const auto first = values.end() - static_cast<std::ptrdiff_t>(shown);
    // With nothing to show, max_element would return an end that must not be read, so 0 is passed
    // and the top is 10.
    top = ScaleTop(shown ? *std::max_element(first, values.end()) : 0);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        Image* bar = bars[i].Get();
        if (!bar) continue;
        const int value = i < shown ? std::max(0, *(first + static_cast<std::ptrdiff_t>(i))) : 0;
        bar->fillAmount = static_cast<float>(value) / static_cast<float>(top);
    }
    if (Text* text = txtTop.Get()) text->SetText(std::to_string(top));
    // The top is a multiple of ten, so its half is whole.
    if (Text* text = txtMiddle.Get()) text->SetText(std::to_string(top / 2));
}

VEKT_COMPONENT(BarChart) {
    t.Field("bars", &BarChart::bars).Field("txtTop", &BarChart::txtTop).Field("txtMiddle", &BarChart::txtMiddle);
}

}  // namespace vekt
