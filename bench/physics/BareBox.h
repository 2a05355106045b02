#pragma once

#include <memory>
#include <vector>

#include "platform/core/Vector3.h"

class btRigidBody;

namespace vekt {

/// The closed box of balls in a bare Bullet world, with no game code: either with the game's world settings
/// (shapes, materials, sleeping, continuous collision, substeps for the moved box) or with Bullet's defaults.
class BareBox {
public:
    enum class Settings { Game, BulletDefaults };

    BareBox(int balls, Settings settings);
    ~BareBox();
    BareBox(const BareBox&) = delete;
    BareBox& operator=(const BareBox&) = delete;

    /// One 0.02 s step with the box's body moved kinematically to this offset by the step's end.
    void Step(Vector3 bodyOffset);
    int AwakeBalls() const;
    int BallsOutside() const;
    /// Fastest ball, units per second.
    float TopSpeed() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vekt
