/*
 * Plays a list of clips one after another by polling: a repeating CheckPlay() starts the next clip
 * whenever the source has fallen silent. The configured mode is copied to currentMode, which
 * SetPlayMode() and Stop() change and ResetPlayMode() restores.
 */
#include "ambient/MusicListPlayer.h"

#include <chrono>
#include <cstdint>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/scene/ComponentRegistry.h"

namespace vekt {

void MusicListPlayer::Start() {
    audsrc = GetComponent<AudioSource>();
    currentMode = mode;
    InvokeRepeating([this] { CheckPlay(); }, checkPeriod, checkPeriod);
}

void MusicListPlayer::SetPlayMode(bool isRandomized) {
    currentMode = isRandomized ? Mode::Randomized : Mode::Sequential;
}

void MusicListPlayer::ResetPlayMode() { currentMode = mode; }

void MusicListPlayer::Stop() {
    // Without Idle the next check would find the source silent and start another clip.
    currentMode = Mode::Idle;
    if (AudioSource* source = audsrc.Get()) source->Stop();
}

void MusicListPlayer::CheckPlay() {
    AudioSource* source = audsrc.Get();
    if (source && !AudioListener::Paused() && !source->IsPlaying() && currentMode != Mode::Idle) PlayMusicInList();
}

namespace {
/// The music's own numbers, seeded apart from the game's: the tune playing must neither take nor change the
/// game's draws, which a replay repeats.
Random& MusicRandom() {
    // Seeded once, on first use, from the low 32 bits of the clock count.
    static Random random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return random;
}
}  // namespace

void MusicListPlayer::PlayMusicInList() {
    AudioSource* source = audsrc.Get();
    if (!source) return;
    // Emptied first, so that an empty list or Idle ends in the stop below instead of replaying the
    // last clip.
    source->clip.reset();
    if (!musicClips.empty()) {
        const int count = static_cast<int>(musicClips.size());
        switch (currentMode) {
            // Wraps at the end: with three clips, index 2 gives (2 + 1) % 3 = 0. The -1 left by
            // Idle also leads to 0.
            case Mode::Sequential: musicIndex = (musicIndex + 1) % count; break;
            case Mode::Randomized: musicIndex = MusicRandom().NextInt(0, count); break;
            case Mode::Idle: musicIndex = -1; break;
        }
        if (musicIndex >= 0 && musicIndex < count) source->clip = musicClips[static_cast<std::size_t>(musicIndex)];
    }
    if (!source->clip) {
        source->Stop();
        return;
    }
    // A looping clip would never fall silent, and CheckPlay() would not move on.
    source->loop = false;
    source->Play();
}

VEKT_COMPONENT(MusicListPlayer) {
    t.Field("musicClips", &MusicListPlayer::musicClips)
        .Field("mode", &MusicListPlayer::mode)
        .Field("checkPeriod", &MusicListPlayer::checkPeriod)
        .Method("SetPlayMode", &MusicListPlayer::SetPlayMode, true)
        .Method("ResetPlayMode", &MusicListPlayer::ResetPlayMode)
        .Method("Stop", &MusicListPlayer::Stop);
}

}  // namespace vekt
