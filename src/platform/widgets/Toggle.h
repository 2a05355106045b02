#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Signal.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Selectable.h"

namespace vekt {

/// An on/off switch: a click flips isOn and raises onValueChanged with the new value. The checkmark graphic is
/// drawn while on.
class Toggle : public Selectable {
public:
    bool isOn = false;
    Signal<bool> onValueChanged;  ///< Bindable in scene data as "onValueChanged".
    Ref<Graphic> graphic;         ///< The checkmark; its enabled flag follows isOn.

    /// Sets the value; raises onValueChanged only when it changes.
    void SetIsOn(bool value);
    /// Sets the value without raising onValueChanged.
    void SetIsOnWithoutNotify(bool value);
    bool IsOn() const { return isOn; }

    void Start() override;
    void OnPointerClick() override;

private:
    void ShowCheckmark();
};

}  // namespace vekt
