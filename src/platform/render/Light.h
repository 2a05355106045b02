#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace vekt {

/// A directional light shining along its object's forward (+Z) axis, like the sun.
class Light : public Component {
public:
    Light();
    ~Light() override;

    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    bool shadows = true;  ///< Casts shadows of the renderers that cast them.

    /// The first enabled light on an active object, or nullptr; the one the renderer uses.
    static Light* Main();
    /// The direction the light travels, in world space.
    Vector3 Direction() const;

private:
    static std::vector<Light*>& Lights();
};

}  // namespace vekt
