/*
 * Caps how many voices of a group sound together, keeping for each one its id, starting volume,
 * start time and clip length. Finished voices are not reported back, so the public methods that
 * depend on the members call Prune first. Now estimates loudness from the stored values alone, and
 * both Start and LoudestNow rely on it.
 */
#include "platform/audio/VoiceGroup.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/time/Time.h"

namespace vekt {

float VoiceGroup::Now(const Member& m) {
    // A clip without a known length counts at full volume, which also avoids dividing by zero.
    // Otherwise volume 0.8 after 0.5 s of a 2 s clip gives 0.6.
    if (m.length <= 0.0f) return m.volume;
    const auto played = static_cast<float>(Time::RealtimeExact() - m.started);
    return m.volume * std::clamp(1.0f - played / m.length, 0.0f, 1.0f);
}

void VoiceGroup::Prune() {
    std::erase_if(members_, [](const Member& m) { return !AudioVoices::Playing(m.id); });
}

int VoiceGroup::Start(std::shared_ptr<const AudioClip> clip, VoiceMix mix) {
    if (!clip || limit_ <= 0) return 0;
    Prune();
    if (static_cast<int>(members_.size()) >= limit_) {
        const auto quietest = std::min_element(members_.begin(), members_.end(),
                                               [](const Member& a, const Member& b) { return Now(a) < Now(b); });
        // On a tie the sound already playing stays.
        if (Now(*quietest) >= mix.volume) return 0;
        AudioVoices::Stop(quietest->id);
        members_.erase(quietest);
    }
    // Read before the move below empties clip.
    const float length = clip->length;
    const int id = AudioVoices::Start(std::move(clip), false, mix);
    if (id != 0) members_.push_back(Member{id, mix.volume, Time::RealtimeExact(), length});
    return id;
}

int VoiceGroup::Sounding() {
    Prune();
    return static_cast<int>(members_.size());
}

float VoiceGroup::LoudestNow() {
    Prune();
    float loudest = 0.0f;
    for (const Member& m : members_) loudest = std::max(loudest, Now(m));
    return loudest;
}

}  // namespace vekt
