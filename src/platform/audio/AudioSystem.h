#pragma once

namespace vekt {

/// The mixer device. A machine without a sound card opens none and everything stays silent.
class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* Current();
    /// Opens the device; false (with one line on stderr) when there is none.
    bool Open();
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace vekt
