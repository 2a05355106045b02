/*
 * Keeps the sounds in one table whose slot number is also the mixer channel. Start picks a slot,
 * silences what was there, raises its generation and plays through the mixer, or leaves the sound
 * to run by the clock if that is not possible. Nothing is updated per frame: an ended voice stays
 * in the table until its slot is reused or stopped, and Alive works out on demand whether it still
 * sounds. Callers hold ids, which Find turns back into a slot.
 */
#include "platform/audio/AudioVoices.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/time/Time.h"

namespace vekt {

namespace {

// An id is a generation above a slot number, so an id of a sound that was replaced reads as ended.
constexpr int kSlotBits = 6;
static_assert(AudioVoices::kPoolSize <= (1 << kSlotBits));
constexpr int kSlotMask = (1 << kSlotBits) - 1;
// Generation 3 in slot 5 gives the id 3 * 64 + 5 = 197. With 25 bits for the generation the
// largest id still fits a positive int.
constexpr int kMaxGeneration = (1 << (31 - kSlotBits)) - 1;

struct Voice {
    std::shared_ptr<const AudioClip> clip;  ///< Kept so the samples outlive the channel playing them; null: free.
    int generation = 0;
    bool loop = false;
    bool mixed = false;    ///< On the mixer channel of its slot.
    bool streamed = false;
    float volume = 1.0f;
    double started = 0.0;  ///< Real time.
    double held = 0.0;     ///< Seconds spent under the pause.
};

struct VoiceTable {
    std::array<Voice, AudioVoices::kPoolSize> voices;
    int streamOwner = 0;  ///< The voice the stream plays last.
    bool paused = false;
    double pausedAt = 0.0;
};

VoiceTable& Table() {
    static VoiceTable table;
    return table;
}

double Now() { return Time::RealtimeExact(); }

int IdOf(int slot, const Voice& v) { return (v.generation << kSlotBits) | slot; }

bool Alive(int slot, const Voice& v) {
    if (!v.clip) return false;
    VoiceTable& t = Table();
    // A paused channel still counts as playing to the mixer, so a held sound stays alive.
    if (v.mixed) return AudioSystem::DeviceOpen() && MixerLibrary::Loaded().playing(slot) != 0;
    if (v.streamed) {
        // The mixer can tell that music plays but not for which voice, hence the owner check: a
        // newer stream ends this voice.
        return AudioSystem::DeviceOpen() && t.streamOwner == IdOf(slot, v) &&
               MixerLibrary::Loaded().playingMusic() != 0;
    }
    if (v.loop) return true;
    // A pause still going is not in held yet. A clip of 2 s started at 10 and paused from 11 to 14
    // has held 3, so at 14.5 it has played 1.5 s and it lives until 15.
    const double held = v.held + (t.paused ? Now() - t.pausedAt : 0.0);
    return Now() - v.started - held < static_cast<double>(v.clip->length);
}

/// The voice an id names while its sound goes on; null once it ended or was replaced.
Voice* Find(int id, int& slot) {
    // Checks just that the slot still belongs to this id. A sound that ran out still passes, so
    // Playing asks Alive as well.
    if (id <= 0) return nullptr;
    slot = id & kSlotMask;
    if (slot >= AudioVoices::kPoolSize) return nullptr;
    Voice& v = Table().voices[static_cast<std::size_t>(slot)];
    if (!v.clip || v.generation != id >> kSlotBits) return nullptr;
    return &v;
}

void Silence(int slot, Voice& v) {
    VoiceTable& t = Table();
    if (AudioSystem::DeviceOpen()) {
        if (v.mixed) MixerLibrary::Loaded().haltChannel(slot);
        // A voice whose stream was replaced must not halt the newer one.
        if (v.streamed && t.streamOwner == IdOf(slot, v)) {
            MixerLibrary::Loaded().haltMusic();
            t.streamOwner = 0;
        }
    }
    // Dropped after the channel is halted, since letting go of the last reference frees the
    // samples.
    v.clip.reset();
    v.mixed = false;
    v.streamed = false;
}

/// A free voice if there is one, else the one that is missed least: a single play before a loop, then the
/// quietest, then the oldest.
int ChooseSlot() {
    VoiceTable& t = Table();
    int chosen = 0;
    for (int slot = 0; slot < AudioVoices::kPoolSize; ++slot) {
        const Voice& v = t.voices[static_cast<std::size_t>(slot)];
        if (!Alive(slot, v)) return slot;
        const Voice& best = t.voices[static_cast<std::size_t>(chosen)];
        // Of a loop at volume 0.1 and single plays at 0.9 and 0.4, the play at 0.4 makes way.
        if (v.loop != best.loop) {
            if (!v.loop) chosen = slot;
        } else if (v.volume != best.volume) {
            if (v.volume < best.volume) chosen = slot;
        } else if (v.started < best.started) {
            chosen = slot;
        }
    }
    return chosen;
}

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Uint8 PanByte(float ear) { return static_cast<Uint8>(std::lround(std::clamp(ear, 0.0f, 1.0f) * 255.0f)); }

bool PlayOnChannel(int channel, Mix_Chunk* chunk, bool loop, VoiceMix mix) {
    if (MixerLibrary::Loaded().playChannel(channel, chunk, loop ? -1 : 0) != channel) return false;
    MixerLibrary::Loaded().volume(channel, MixVolume(mix.volume));
    MixerLibrary::Loaded().setPanning(channel, PanByte(mix.left), PanByte(mix.right));
    return true;
}

}  // namespace

int AudioVoices::Start(std::shared_ptr<const AudioClip> clip, bool loop, VoiceMix mix) {
    VoiceTable& t = Table();
    if (!clip || t.paused) return 0;
    const int slot = ChooseSlot();
    Voice& v = t.voices[static_cast<std::size_t>(slot)];
    Silence(slot, v);
    // The first generation is 1 and the count wraps to 1, so no id comes out as 0.
    v.generation = v.generation >= kMaxGeneration ? 1 : v.generation + 1;
    v.loop = loop;
    v.volume = mix.volume;
    v.started = Now();
    v.held = 0.0;
    if (AudioSystem::DeviceOpen()) {
        if (!clip->Streamed()) {
            if (Mix_Chunk* chunk = clip->Chunk()) v.mixed = PlayOnChannel(slot, chunk, loop, mix);
        } else if (Mix_Music* stream = clip->Stream()) {
            v.streamed = MixerLibrary::Loaded().playMusic(stream, loop ? -1 : 0) == 0;
            // A stream takes the volume alone; left and right do not reach it.
            MixerLibrary::Loaded().volumeMusic(MixVolume(mix.volume));
        }
    }
    v.clip = std::move(clip);
    const int id = IdOf(slot, v);
    if (v.streamed) t.streamOwner = id;
    return id;
}

void AudioVoices::Stop(int id) {
    int slot = 0;
    if (Voice* v = Find(id, slot)) Silence(slot, *v);
}

bool AudioVoices::Playing(int id) {
    int slot = 0;
    const Voice* v = Find(id, slot);
    return v && Alive(slot, *v);
}

int AudioVoices::Sounding(const AudioClip& clip) {
    int count = 0;
    for (int slot = 0; slot < kPoolSize; ++slot) {
        const Voice& v = Table().voices[static_cast<std::size_t>(slot)];
        if (v.clip.get() == &clip && Alive(slot, v)) ++count;
    }
    return count;
}

void AudioVoices::SetVolume(int id, float volume) {
    int slot = 0;
    Voice* v = Find(id, slot);
    if (!v) return;
    v->volume = volume;
    if (!AudioSystem::DeviceOpen()) return;
    if (v->mixed) MixerLibrary::Loaded().volume(slot, MixVolume(volume));
    if (v->streamed && Table().streamOwner == id) MixerLibrary::Loaded().volumeMusic(MixVolume(volume));
}

void AudioVoices::SetPause(bool paused) {
    VoiceTable& t = Table();
    // A repeated pause must not move pausedAt, or the time held so far would be lost.
    if (paused == t.paused) return;
    if (paused) {
        t.pausedAt = Now();
    } else {
        // No sound starts during a pause, so each one going was held for the whole of it. Free
        // slots are raised too, which does not matter because Start sets held back to 0.
        for (Voice& v : t.voices) v.held += Now() - t.pausedAt;
    }
    t.paused = paused;
    if (!AudioSystem::DeviceOpen()) return;
    if (paused) {
        MixerLibrary::Loaded().pause(-1);
        MixerLibrary::Loaded().pauseMusic();
    } else {
        MixerLibrary::Loaded().resume(-1);
        MixerLibrary::Loaded().resumeMusic();
    }
}

bool AudioVoices::Paused() { return Table().paused; }

void AudioVoices::StopAll() {
    for (int slot = 0; slot < kPoolSize; ++slot) Silence(slot, Table().voices[static_cast<std::size_t>(slot)]);
}

void AudioVoices::DeviceClosing() {
    VoiceTable& t = Table();
    MixerLibrary::Loaded().haltChannel(-1);
    MixerLibrary::Loaded().haltMusic();
    for (Voice& v : t.voices) {
        // Voices running by the clock have nothing on the device and go on.
        if (v.mixed || v.streamed) {
            v.clip.reset();
            v.mixed = false;
            v.streamed = false;
        }
    }
    t.streamOwner = 0;
}

}  // namespace vekt
