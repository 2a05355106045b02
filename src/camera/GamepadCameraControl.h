#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace vekt {

/// Turns a game controller's left stick into orbit and tilt steps and its triggers into zoom steps, each frame
/// on the game clock, so a menu that stops the game stops them too. A stick inside the dead zone counts as
/// centred.
class GamepadCameraControl : public Component {
public:
    float deadZone = 0.2f;     ///< Stick deflection below which nothing moves.
    float orbitSpeed = 120.0f;  ///< Units a second at full deflection sideways, times the stick.
    float tiltSpeed = 60.0f;    ///< Units a second at full deflection up or down.
    float zoomSpeed = 1.0f;     ///< Units a second with one trigger fully in (right positive, left negative).
    SingleFloatEvent Orbited;   ///< This frame's sideways step.
    SingleFloatEvent Tilted;    ///< This frame's up or down step.
    SingleFloatEvent Zoomed;    ///< This frame's zoom step.

    void Update() override;
};

}  // namespace vekt
