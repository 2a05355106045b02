/*
 * Writes the name of a bound key into the text of its own object, once, at Start.
 */
#include "ui/KeyBindingText.h"

#include "platform/core/TextFormat.h"
#include "platform/input/KeyBindings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Text.h"
#include "ui/LocalizedFormat.h"

namespace vekt {

void KeyBindingText::Start() {
    Text* text = GetComponent<Text>();
    if (!text || key.empty()) return;
    // The binding is read only here; an action without a key shows "?".
    const auto bound = KeyBindings::KeyOf(action);
    text->SetText(Format(LocalizedFormat(key, text->GetText()), bound ? KeyBindings::NameOf(*bound) : "?"));
}

VEKT_COMPONENT(KeyBindingText) { t.Field("key", &KeyBindingText::key).Field("action", &KeyBindingText::action); }

}  // namespace vekt
