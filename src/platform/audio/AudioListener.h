#pragma once

namespace vekt {

/// The global audio pause: while set, every sound is held where it is and no new one starts.
class AudioListener {
public:
    static void SetPause(bool paused);
    static bool Paused();
};

}  // namespace vekt
