/*
 * Keeps the checkmark's enabled flag in step with isOn: a click goes through SetIsOn, which adds
 * the change signal on top of SetIsOnWithoutNotify.
 */
#include "platform/widgets/Toggle.h"

#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void Toggle::SetIsOn(bool value) {
    // Stops a listener that sets the same value again from raising the signal once more.
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (Graphic* mark = graphic.Get()) mark->enabled = isOn;
}

void Toggle::Start() {
    Selectable::Start();
    // isOn is a registered field, so it may hold a value no setter has shown yet.
    ShowCheckmark();
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetIsOn(!isOn);
}

VEKT_COMPONENT(Toggle) {
    t.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

}  // namespace vekt
