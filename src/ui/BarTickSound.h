#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace vekt {

class AudioClip;
class AudioSource;
class BouncingFiller;

/// A soft tick each time the size bar passes a tenth of its range, while the player's tick option is on.
class BarTickSound : public Component {
public:
    void Awake() override;
    void Start() override;

    bool IsOn() const { return on; }
    /// Ticks sounded since the start.
    int TicksPlayed() const { return ticksPlayed; }

    Ref<BouncingFiller> filler;              ///< The bar; the object's own when not given.
    std::shared_ptr<const AudioClip> tickSound;
    float volume = 0.5f;

private:
    Ref<AudioSource> audsrc;
    bool on = false;
    int ticksPlayed = 0;
};

}  // namespace vekt
