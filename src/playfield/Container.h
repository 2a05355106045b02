#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "playfield/DetectorDoorSet.h"

namespace vekt {

/// Receives the drop items; at start it connects each group's detector to the Open of its doors.
class Container : public Component {
public:
    std::vector<DetectorDoorSet> detectorDoorSetList;

    void Start() override;
};

}  // namespace vekt
