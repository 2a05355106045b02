#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace vekt {

class Material;

/// Shows the dropper's state through the material of its own object's renderer.
class LampController : public Component {
public:
    std::shared_ptr<const Material> readyMaterial;
    std::shared_ptr<const Material> pausedMaterial;
    std::shared_ptr<const Material> occupiedMaterial;

    void SetReady();
    void SetPaused();
    void SetOccupied();
};

}  // namespace vekt
