#pragma once

#include "ui/MenuUserInterface.h"

namespace vekt {

/// The controls help page: a plain menu whose content comes with the scene.
class MenuControls : public MenuUserInterface {};

}  // namespace vekt
