#pragma once

#include "platform/scene/Component.h"

namespace vekt {

/// The interface's one switch between its portrait and its landscape layout: it sets the canvas scaler on its
/// object to the coarse orientation of the orientation manager, at start and whenever it is told the
/// orientation changed. Without a manager the scaler keeps following the screen's shape.
class OrientationLayoutSwitch : public Component {
public:
    void Start() override;
    /// Takes the manager's current coarse orientation.
    void ApplyOrientation();
};

}  // namespace vekt
