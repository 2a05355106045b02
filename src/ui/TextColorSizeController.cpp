#include "ui/TextColorSizeController.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Text.h"

namespace vekt {

void TextColorSizeController::Awake() {
    textObject = GetComponent<Text>();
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
    StartRoutine(ClearAfter(isFlashingColor, flashDuration));
    StartRoutine(ColorLoop(onColor, offColor, textColorOriginal, durationOn, durationOff));
}

void TextColorSizeController::FlashSize(int flashOnSize, float durationOn, float durationOff, float flashDuration) {
    FlashSize(flashOnSize, textSizeOriginal, durationOn, durationOff, flashDuration);
}

void TextColorSizeController::FlashSize(int flashOnSize, int flashOffSize, float durationOn, float durationOff,
                                        float flashDuration) {
    if (!textObject) return;
    isFlashingSize = true;
    StartRoutine(ClearAfter(isFlashingSize, flashDuration));
    StartRoutine(SizeLoop(flashOnSize, flashOffSize, textSizeOriginal, durationOn, durationOff));
}

Routine TextColorSizeController::ClearAfter(bool& flag, float seconds) {
    co_await Seconds{seconds};
    flag = false;
}

Routine TextColorSizeController::ColorLoop(Color onColor, Color offColor, Color restore, float durationOn,
                                           float durationOff) {
    while (true) {
        if (!isFlashingColor) {
            SetColor(restore);
            co_return;
        }
        SetColor(onColor);
        co_await Seconds{durationOn};
        SetColor(offColor);
        co_await Seconds{durationOff};
    }
}

Routine TextColorSizeController::SizeLoop(int onSize, int offSize, int restore, float durationOn,
                                          float durationOff) {
    while (true) {
        if (!isFlashingSize) {
            SetSize(restore);
            co_return;
        }
        SetSize(onSize);
        co_await Seconds{durationOn};
        SetSize(offSize);
        co_await Seconds{durationOff};
    }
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
