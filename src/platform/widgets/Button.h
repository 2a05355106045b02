#pragma once

#include "platform/scene/Signal.h"
#include "platform/widgets/Selectable.h"

namespace vekt {

/// Raises onClick when pressed and released over it while interactable.
class Button : public Selectable {
public:
    Signal<> onClick;  ///< Bindable in scene data as "onClick".

    /// Raises onClick if the button is interactable and active.
    void Click();
    void OnPointerClick() override { Click(); }
};

}  // namespace vekt
