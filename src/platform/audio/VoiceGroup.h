#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioVoices.h"

namespace vekt {

class AudioClip;

/// Sounds of one kind (impacts, say) of which only a few may sound at once. When the group is full a new sound
/// takes the place of the one that is quietest now, reckoning that a sound fades over its length, or is dropped
/// when it is quieter still.
class VoiceGroup {
public:
    explicit VoiceGroup(int limit) : limit_(limit) {}

    /// Starts a sound in the group; 0 when it is dropped (or nothing starts, as for AudioVoices::Start).
    int Start(std::shared_ptr<const AudioClip> clip, VoiceMix mix);
    /// How many sounds of the group are going.
    int Sounding();
    /// The volume, as it stands now, of the loudest sound going; 0 for none.
    float LoudestNow();
    int Limit() const { return limit_; }

private:
    struct Member {
        int id;
        float volume;
        double started;  ///< Real time.
        float length;
    };

    void Prune();
    static float Now(const Member& m);

    int limit_;
    std::vector<Member> members_;
};

}  // namespace vekt
