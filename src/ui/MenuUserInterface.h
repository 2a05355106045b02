#pragma once

#include "platform/scene/Component.h"

namespace vekt {

/// Base of every menu: the menu's own active flag is its visibility.
class MenuUserInterface : public Component {
public:
    virtual void ShowMenu(bool tgt = true);
    /// The menu object's own active flag, whatever its parents show.
    bool IsShown() const;
};

}  // namespace vekt
