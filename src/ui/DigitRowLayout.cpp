/*
 * Lays out the digits that a counter currently shows as one centred row in this object's
 * rectangle. It collects the active digit images, works out a common scale from the row's full
 * width, then places them from right to left.
 */
#include "ui/DigitRowLayout.h"

#include <algorithm>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/DigitCounter.h"

namespace vekt {

void DigitRowLayout::Arrange() {
    const DigitCounter* digits = counter.Get();
    const RectTransform* box = GetComponent<RectTransform>();
    if (!digits || !box) return;
    std::vector<RectTransform*> shown;  // ones digit first
    // The list follows the counter's order, lowest digit first, so index 0 below is the rightmost
    // place.
    for (const Ref<Image>& image : digits->imgDigits) {
        if (image && image->gameObject().activeSelf()) {
            if (auto* rt = image->GetComponent<RectTransform>()) shown.push_back(rt);
        }
    }
    if (shown.empty()) return;
    const float n = static_cast<float>(shown.size());
    const float fullWidth = n * digitSize.x + (n - 1) * spacing;
    const float room = box->Size().x;
    // Only ever shrinks: three digits of width 40 without spacing need 120, so a box 60 wide gives
    // 0.5.
    const float scale = fullWidth > room && fullWidth > 0 ? room / fullWidth : 1.0f;
    const Vector2 size = digitSize * scale;
    const float step = (digitSize.x + spacing) * scale;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        RectTransform& rt = *shown[k];
        rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
        rt.sizeDelta = size;
        // Offsets count from the box centre; in that example they are 20, 0 and -20.
        rt.anchoredPosition = {(fullWidth * scale - size.x) / 2 - step * static_cast<float>(k), 0};
    }
}

VEKT_COMPONENT(DigitRowLayout) {
    t.Field("counter", &DigitRowLayout::counter)
        .Field("digitSize", &DigitRowLayout::digitSize)
        .Field("spacing", &DigitRowLayout::spacing);
}

}  // namespace vekt
