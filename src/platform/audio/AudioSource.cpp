/*
 * Turns a source's settings into calls on AudioVoices and remembers the ids that come back. Play
 * keeps one id, whose volume Update matches to the source's; PlayOneShot keeps a short list whose
 * volumes stay as they were at the start. Stop ends both, as does the destructor, while detached
 * sounds and sounds at a point leave no id here and run on by themselves.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioVoices.h"
#include "platform/audio/VoiceGroup.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

namespace {

// Inside this distance a sound at a point is at full volume; beyond it the volume falls as 1/distance,
// down to the level it has at kFarDistance.
constexpr float kNearDistance = 1.0f;
constexpr float kFarDistance = 500.0f;
// How far a sound fully to one side leaves the other ear: 0 silences it.
constexpr float kFarEar = 0.25f;

// Works out the mix once, at the start: the sound does not follow a camera that moves later. At
// distance 4 a volume of 0.8 becomes 0.2. With no main camera the sound has the given volume in
// both ears.
VoiceMix MixAtPoint(Vector3 point, float volume) {
    VoiceMix mix;
    mix.volume = volume;
    const Camera* camera = Camera::Main();
    if (!camera) return mix;
    const Vector3 offset = point - camera->transform().position();
    const float distance = offset.Magnitude();
    mix.volume = volume * kNearDistance / std::clamp(distance, kNearDistance, kFarDistance);
    if (distance <= 0.0f) return mix;
    // side runs from -1 (left) to 1 (right). Fully right gives the left ear 1 - 0.75 * 1 = 0.25
    // and the right ear 1.
    const float side = Vector3::Dot(offset / distance, camera->transform().Right());
    mix.left = 1.0f - (1.0f - kFarEar) * std::max(side, 0.0f);
    mix.right = 1.0f - (1.0f - kFarEar) * std::max(-side, 0.0f);
    return mix;
}

}  // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (voice_ != 0 && volume != voiceVolume_) {
        AudioVoices::SetVolume(voice_, volume);
        voiceVolume_ = volume;
    }
}

void AudioSource::Play() {
    AudioVoices::Stop(voice_);
    voiceVolume_ = volume;
    voice_ = AudioVoices::Start(clip, loop, VoiceMix{volume, 1.0f, 1.0f});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    // Ended sounds leave the list first, so that they do not count against the limit.
    std::erase_if(oneShots_, [](const OneShot& s) { return !AudioVoices::Playing(s.id); });
    // Taken before the move below empties oneShot; it serves for comparison and is not
    // dereferenced.
    const AudioClip* played = oneShot.get();
    const auto same = [played](const OneShot& s) { return s.clip == played; };
    if (std::count_if(oneShots_.begin(), oneShots_.end(), same) >= kOneShotsOfAClip) {
        // New entries go to the back, so the first match is the oldest.
        const auto oldest = std::find_if(oneShots_.begin(), oneShots_.end(), same);
        AudioVoices::Stop(oldest->id);
        oneShots_.erase(oldest);
    }
    const int id = AudioVoices::Start(std::move(oneShot), false, VoiceMix{volume * volumeScale, 1.0f, 1.0f});
    if (id != 0) oneShots_.push_back(OneShot{id, played});
}

void AudioSource::PlayDetached() { AudioVoices::Start(clip, false, VoiceMix{volume, 1.0f, 1.0f}); }

void AudioSource::Stop() {
    AudioVoices::Stop(voice_);
    voice_ = 0;
    for (const OneShot& s : oneShots_) AudioVoices::Stop(s.id);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const { return voice_ != 0 && AudioVoices::Playing(voice_); }

void AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, Vector3 point, float volume,
                                  VoiceGroup* group) {
    if (group) {
        group->Start(std::move(clip), MixAtPoint(point, volume));
    } else {
        AudioVoices::Start(std::move(clip), false, MixAtPoint(point, volume));
    }
}

VEKT_COMPONENT(AudioSource) {
    t.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("volume", &AudioSource::volume)
        .Method("Play", &AudioSource::Play)
        .Method("PlayDetached", &AudioSource::PlayDetached)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace vekt
