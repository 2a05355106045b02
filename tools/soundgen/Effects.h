#pragma once

#include "AudioBuffer.h"

namespace vekt::soundgen {

/// The game's short sounds, mono, each ending in silence.
class Effects {
  public:
    /// A ball leaves the dropper: a soft falling bloop.
    static AudioBuffer Drop();
    /// No ball left to drop: two low muted buzzes.
    static AudioBuffer NoBall();
    /// No shake left: two dull falling thuds.
    static AudioBuffer NoShake();
    /// A ball is collected: a bright rising two-note chime.
    static AudioBuffer CollectBall();
    /// The container is shaken: a rattle of small knocks over a rumble.
    static AudioBuffer ShakeContainer();
    /// A game starts: a rising arpeggio into a chord.
    static AudioBuffer StartGame();
    /// No move is left: a falling, wavering three-note sigh.
    static AudioBuffer NoMoreMove();
    /// A level is completed: a short fanfare with bells.
    static AudioBuffer Completion();
    /// Bonus balls or shakes granted: a quick sparkling run upwards.
    static AudioBuffer Bonus();
    /// A drop item strikes something: a short knock.
    static AudioBuffer BallHit();
    /// The level menu opens: an airy rising swish with a soft chime.
    static AudioBuffer MenuOpen();
    /// A button is pressed: a small tick.
    static AudioBuffer ButtonClick();
    /// The size bar passes a tenth of its range: a soft, low knock, lighter than a click.
    static AudioBuffer BarTick();
};

}  // namespace vekt::soundgen
