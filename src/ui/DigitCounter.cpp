/*
 * Draws a number with one image per decimal digit, the units in imgDigits[0]. SetValue makes the
 * counter visible and lets Draw choose sprites and switch off unused leading digits. Colour calls
 * reach the images that are set, and FlashColor runs two routines that share isFlashingColor. The
 * colour found in Awake is the one a flash returns to.
 */
#include "ui/DigitCounter.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Image.h"
#include "ui/FlashRoutine.h"

namespace vekt {

void DigitCounter::Awake() { imgTextColorOriginal = GetColor(); }

void DigitCounter::Start() {
    // No more digits than there are images.
    numberOfDigits = std::min(numberOfDigits, static_cast<int>(imgDigits.size()));
    SetHidden(true);
}

void DigitCounter::SetValue(int value) {
    number = value;
    // Comes before Draw: without a panel it switches on the images, and Draw then hides the
    // leading ones. A negative value is kept but not drawn.
    SetHidden(false);
    if (value >= 0) Draw(value);
}

// Takes digits from the right: 205 in four images gives 5, 0, 2, and the fourth is hidden if
// hideHigherDigitsWhenNotUsed is set. The inner 0 stays because rest is still 20 there. Digits
// beyond the images are dropped.
void DigitCounter::Draw(int value) {
    int rest = value;
    for (int k = 0; k < numberOfDigits && k < static_cast<int>(imgDigits.size()); ++k) {
        Image* image = imgDigits[static_cast<std::size_t>(k)].Get();
        const int digit = rest % 10;
        if (image) {
            if (digit < static_cast<int>(sprDigitTemplates.size())) {
                image->sprite = sprDigitTemplates[static_cast<std::size_t>(digit)];
            }
            // The units image stays on, so that 0 is visible.
            image->gameObject().SetActive(!hideHigherDigitsWhenNotUsed || rest != 0 || k == 0);
        }
        rest /= 10;
    }
}

void DigitCounter::SetHidden(bool value) {
    // A repeated call must not switch hidden leading digits back on.
    if (value == hidden) return;
    if (GameObject* panel = groupPanel.Get()) {
        // Switching the panel leaves each digit's own state as Draw set it.
        panel->SetActive(!value);
    } else {
        for (const Ref<Image>& image : imgDigits) {
            if (image) image->gameObject().SetActive(!value);
        }
    }
    hidden = value;
}

// The first image that is set speaks for all; white when there is none.
Color DigitCounter::GetColor() const {
    for (const Ref<Image>& image : imgDigits) {
        if (image) return image->color;
    }
    return Color::White();
}

void DigitCounter::SetColor(Color color) {
    for (const Ref<Image>& image : imgDigits) {
        if (image) image->color = color;
    }
}

void DigitCounter::SetAlpha(float alpha) {
    for (const Ref<Image>& image : imgDigits) {
        if (image) image->color.a = alpha;
    }
}

void DigitCounter::FlashColor(Color onColor, float durationOn, float durationOff, float flashDuration) {
    FlashColor(onColor, imgTextColorOriginal, durationOn, durationOff, flashDuration);
}

void DigitCounter::FlashColor(Color onColor, Color offColor, float durationOn, float durationOff,
                              float flashDuration) {
    if (imgDigits.empty()) return;
    // Raised before the routines start, as both are given this flag.
    isFlashingColor = true;
    StartRoutine(ClearFlagAfter(isFlashingColor, flashDuration));
    // Taken from Awake, not from the images, which may be in the middle of another flash.
    const Color restore = imgTextColorOriginal;
    StartRoutine(FlashLoop(
        isFlashingColor, [this, onColor] { SetColor(onColor); }, [this, offColor] { SetColor(offColor); },
        [this, restore] { SetColor(restore); }, durationOn, durationOff));
}

VEKT_COMPONENT(DigitCounter) {
    t.Field("numberOfDigits", &DigitCounter::numberOfDigits)
        .Field("groupPanel", &DigitCounter::groupPanel)
        .Field("imgDigits", &DigitCounter::imgDigits)
        .Field("sprDigitTemplates", &DigitCounter::sprDigitTemplates)
        .Field("hideHigherDigitsWhenNotUsed", &DigitCounter::hideHigherDigitsWhenNotUsed)
        .Method("SetValue", &DigitCounter::SetValue)
        .Method("SetHidden", &DigitCounter::SetHidden);
}

}  // namespace vekt
