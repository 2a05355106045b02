#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace vekt {

class VoiceGroup;

/// Plays clips for its object. Scene fields: clip, loop, playOnAwake, volume.
/// While the global pause is set (AudioListener) sounds already going are held and new ones do not start.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;  ///< 0 to 1; a change reaches a sound already playing.

    void Awake() override;
    void Update() override;

    /// Starts clip from its beginning, replacing what this source played with Play before.
    void Play();
    /// How many one-shots of the same clip a source plays at once; the oldest makes way for a new one.
    static constexpr int kOneShotsOfAClip = 3;
    /// Plays a clip once beside the main one, at volume times this source's volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    /// Plays clip once on its own: the sound goes on when this source stops or its object is removed (the click
    /// of a button that loads another scene).
    void PlayDetached();
    /// Stops every sound of this source.
    void Stop();
    /// The clip started with Play is still sounding (held by the global pause counts as sounding). With no audio
    /// device a clip counts as playing for its length of real time, so logic waiting for its end still works.
    bool IsPlaying() const;

    /// Plays a clip once at a world point: quieter with distance from the main camera and panned to its side.
    /// Given a group, the sound is one of the group's and may take another's place or be dropped (VoiceGroup).
    static void PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, Vector3 point, float volume = 1.0f,
                                VoiceGroup* group = nullptr);

private:
    int voice_ = 0;                ///< The sound started by Play; 0 is none.
    float voiceVolume_ = 1.0f;     ///< The volume voice_ was last given.
    struct OneShot {
        int id;
        const AudioClip* clip;
    };
    std::vector<OneShot> oneShots_;  ///< Oldest first.
};

}  // namespace vekt
