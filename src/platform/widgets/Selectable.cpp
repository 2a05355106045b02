/*
 * Keeps the pressed and focused state of a widget and shows it as a tint on a graphic. Each change
 * of state goes through ApplyTint, which picks the colour anew from all the flags, so the order in
 * which they change does not matter.
 */
#include "platform/widgets/Selectable.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

bool Selectable::IsInteractable() const { return interactable && IsActiveAndEnabled(); }

// An explicitly set graphic wins over the object's own. The result is null when there is neither,
// and no tint is applied.
Graphic* Selectable::TintTarget() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* target = TintTarget();
    if (!target) return;
    // Disabled beats pressed, and pressed beats focused.
    target->tint = !interactable ? disabledColor : pressed_ ? pressedColor : focused_ ? focusedColor : normalColor;
}

void Selectable::SetFocused(bool focused) {
    focused_ = focused;
    ApplyTint();
}

void Selectable::OnPointerDown() {
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::Start() { ApplyTint(); }

// Follows changes of interactable made by code at any time.
void Selectable::LateUpdate() { ApplyTint(); }

VEKT_COMPONENT(Selectable) {
    t.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("focusedColor", &Selectable::focusedColor);
}

}  // namespace vekt
