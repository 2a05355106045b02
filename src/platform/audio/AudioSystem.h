#pragma once

#include <memory>

namespace vekt {

class AudioClip;
class OutputLimiter;

/// The mixer device: stereo floats at 44.1 kHz, through a limiter that keeps the output below full scale.
/// A machine without a sound card opens none and everything stays silent.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();  // Out of line, where the limiter is a complete type.
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system made last, or nullptr.
    static AudioSystem* Current();
    /// Opens the device; false (with one line on stderr) when there is none.
    bool Open();
    bool IsOpen() const { return open_; }
    /// Whether a device is open now, through whichever system is current.
    static bool DeviceOpen();

    /// Clips holding decoded samples, so that the samples go before the device closes.
    static void TrackDecoded(const AudioClip* clip);
    static void UntrackDecoded(const AudioClip* clip);

private:
    void Close();
    bool open_ = false;
    std::unique_ptr<OutputLimiter> limiter_;
};

}  // namespace vekt
