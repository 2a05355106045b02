#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace vekt {

/// Fills the Text widget on its object, before its first frame, with the localised format of key (the widget's
/// own text where no table is loaded), "{0}" standing for SDL's name of the key bound to action in force.
class KeyBindingText : public Component {
public:
    std::string key;     ///< Language key of the format.
    std::string action;  ///< A key binding's action: a virtual button's name, or a window action of KeyBindings.

    void Start() override;
};

}  // namespace vekt
