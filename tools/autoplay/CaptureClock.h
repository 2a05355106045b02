#pragma once

#include "platform/scene/Component.h"

namespace vekt {

class AudioCapture;

/// Keeps an audio capture up with play: after each frame's work it takes in the sound mixed up to that moment.
class CaptureClock : public Component {
public:
    explicit CaptureClock(AudioCapture& capture) : capture_(capture) {}
    void LateUpdate() override;

private:
    AudioCapture& capture_;  ///< Owned by the player, which outlives every scene object.
};

}  // namespace vekt
