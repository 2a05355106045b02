#pragma once

#include <memory>

namespace vekt {

class AudioClip;

/// How loud a new sound is in each ear, 0 to 1.
struct VoiceMix {
    float volume = 1.0f;
    float left = 1.0f;
    float right = 1.0f;
};

/// Every sound going on, by id (0 is none), in a fixed pool of kPoolSize voices. With a device open a short clip
/// plays on the mixer channel of its voice and a long one on the mixer's single stream (a new one there ends the
/// one before); with none, or when the clip cannot be mixed, a sound lasts its clip's length of real time, held
/// while the pause is set.
class AudioVoices {
public:
    /// Voices, and mixer channels: starting a sound costs the same however many are going.
    static constexpr int kPoolSize = 32;

    /// Starts a sound; 0 (nothing starts) while paused or for a null clip. With every voice busy the new sound
    /// takes the place of a single play before a loop, the quietest, then the oldest.
    static int Start(std::shared_ptr<const AudioClip> clip, bool loop, VoiceMix mix);
    static void Stop(int id);
    static bool Playing(int id);
    static void SetVolume(int id, float volume);
    /// How many sounds of this clip are going.
    static int Sounding(const AudioClip& clip);

    static void SetPause(bool paused);
    static bool Paused();

    /// Stops every sound and frees every voice.
    static void StopAll();
    /// Stops every sound on the device, as it closes.
    static void DeviceClosing();
};

}  // namespace vekt
