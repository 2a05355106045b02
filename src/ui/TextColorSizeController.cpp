/*
 * Blinks the Text on its object by running routines that swap its colour or its font size between
 * an on and an off value. Awake records the look the text starts with, and the flash methods use
 * it both as the default off value and as the value handed over for the end. Each flash raises a
 * member flag, then passes that flag to ClearFlagAfter with the total time and to FlashLoop with
 * the steps. Colour and size have separate flags, so the two kinds can run side by side.
 */
#include "ui/TextColorSizeController.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Text.h"
#include "ui/FlashRoutine.h"
#include "ui/PlayerOptions.h"

namespace vekt {

void TextColorSizeController::Awake() {
    textObject = GetComponent<Text>();
    // Without a Text the recorded values keep their defaults, white and 0, and the flash methods
    // return early.
    if (Text* text = textObject.Get()) {
        textColorOriginal = text->color;
        textSizeOriginal = text->fontSize;
    }
}

void TextColorSizeController::FlashColor(Color onColor, float durationOn, float durationOff, float flashDuration) {
    FlashColor(onColor, textColorOriginal, durationOn, durationOff, flashDuration);
}

void TextColorSizeController::FlashColor(Color onColor, Color offColor, float durationOn, float durationOff,
                                         float flashDuration) {
    if (!textObject) return;
    isFlashingColor = true;
    StartRoutine(ClearFlagAfter(isFlashingColor, flashDuration));
    // Copied so that the routine's lambda holds the Awake colour itself. It can differ from
    // offColor, which is only the dark half of the blink.
    const Color restore = textColorOriginal;
    StartRoutine(FlashLoop(
        isFlashingColor, [this, onColor] { SetColor(onColor); }, [this, offColor] { SetColor(offColor); },
        [this, restore] { SetColor(restore); }, durationOn, durationOff));
}

void TextColorSizeController::FlashSize(int flashOnSize, float durationOn, float durationOff, float flashDuration) {
    FlashSize(flashOnSize, textSizeOriginal, durationOn, durationOff, flashDuration);
}

void TextColorSizeController::FlashSize(int flashOnSize, int flashOffSize, float durationOn, float durationOff,
                                        float flashDuration) {
    // The reduced-motion option stops size pulses only; FlashColor does not ask for it.
    if (!textObject || PlayerOptions::ReducedMotion()) return;
    isFlashingSize = true;
    StartRoutine(ClearFlagAfter(isFlashingSize, flashDuration));
    const int restore = textSizeOriginal;
    StartRoutine(FlashLoop(
        isFlashingSize, [this, flashOnSize] { SetSize(flashOnSize); }, [this, flashOffSize] { SetSize(flashOffSize); },
        [this, restore] { SetSize(restore); }, durationOn, durationOff));
}

Color TextColorSizeController::GetColor() const { return textObject ? textObject->color : Color::White(); }

int TextColorSizeController::GetSize() const { return textObject ? textObject->fontSize : -1; }

void TextColorSizeController::SetColor(Color color) {
    if (Text* text = textObject.Get()) text->color = color;
}

void TextColorSizeController::SetSize(int size) {
    if (Text* text = textObject.Get()) text->fontSize = size;
}

VEKT_COMPONENT(TextColorSizeController) {
    t.Method("SetSize", &TextColorSizeController::SetSize);
}

}  // namespace vekt
