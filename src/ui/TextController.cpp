/*
 * Shows an int, or a float cut to fixed decimals, in the Text that Start finds on the same object;
 * while no Text is held, both setters do nothing.
 */
#include "ui/TextController.h"

#include <string>

#include "platform/core/TextFormat.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Text.h"

namespace vekt {

void TextController::Start() { txtObject = GetComponent<Text>(); }

void TextController::SetIntToText(int value) {
    if (Text* text = txtObject.Get()) text->SetText(std::to_string(value));
}

void TextController::SetFloatToText(float value) {
    if (Text* text = txtObject.Get()) text->SetText(ToFixed(value, 2));
}

VEKT_COMPONENT(TextController) {
    t.Method("SetIntToText", &TextController::SetIntToText).Method("SetFloatToText", &TextController::SetFloatToText);
}

}  // namespace vekt
