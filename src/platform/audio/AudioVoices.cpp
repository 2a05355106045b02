#include "platform/audio/AudioVoices.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/time/Time.h"

namespace vekt {

namespace {

struct Voice {
    std::shared_ptr<const AudioClip> clip;  ///< Kept so the samples outlive the channel playing them.
    bool loop = false;
    int channel = -1;      ///< -1: streamed or timed on the clock instead.
    bool streamed = false;
    double started = 0.0;  ///< Real time.
    double held = 0.0;     ///< Seconds spent under the pause.
};

struct VoiceTable {
    std::map<int, Voice> voices;
    std::vector<int> channelOwner;  ///< The voice each mixer channel plays last.
    int streamOwner = 0;            ///< The voice the stream plays last.
    int nextId = 1;
    bool paused = false;
    double pausedAt = 0.0;
};

VoiceTable& Table() {
    static VoiceTable table;
    return table;
}

double Now() { return Time::RealtimeExact(); }

bool Alive(int id, const Voice& v) {
    VoiceTable& t = Table();
    if (v.channel >= 0) {
        return AudioSystem::DeviceOpen() && t.channelOwner[static_cast<std::size_t>(v.channel)] == id &&
               Mix_Playing(v.channel) != 0;
    }
    if (v.streamed) return AudioSystem::DeviceOpen() && t.streamOwner == id && Mix_PlayingMusic() != 0;
    if (v.loop) return true;
    const double held = v.held + (t.paused ? Now() - t.pausedAt : 0.0);
    return Now() - v.started - held < static_cast<double>(v.clip->length);
}

void Prune() {
    std::erase_if(Table().voices, [](const auto& entry) { return !Alive(entry.first, entry.second); });
}

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Uint8 PanByte(float ear) { return static_cast<Uint8>(std::lround(std::clamp(ear, 0.0f, 1.0f) * 255.0f)); }

/// Starts a chunk on a free channel, making more channels when all are busy; -1 when the mixer refuses.
int PlayOnChannel(Mix_Chunk* chunk, bool loop, VoiceMix mix) {
    const int loops = loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    if (channel < 0) return -1;
    Mix_Volume(channel, MixVolume(mix.volume));
    Mix_SetPanning(channel, PanByte(mix.left), PanByte(mix.right));
    return channel;
}

}  // namespace

int AudioVoices::Start(std::shared_ptr<const AudioClip> clip, bool loop, VoiceMix mix) {
    VoiceTable& t = Table();
    if (!clip || t.paused) return 0;
    Prune();
    Voice v;
    v.loop = loop;
    v.started = Now();
    if (AudioSystem::DeviceOpen()) {
        if (!clip->Streamed()) {
            if (Mix_Chunk* chunk = clip->Chunk()) v.channel = PlayOnChannel(chunk, loop, mix);
        } else if (Mix_Music* stream = clip->Stream()) {
            v.streamed = Mix_PlayMusic(stream, loop ? -1 : 0) == 0;
            Mix_VolumeMusic(MixVolume(mix.volume));
        }
    }
    v.clip = std::move(clip);
    const int id = t.nextId++;
    if (v.streamed) t.streamOwner = id;
    if (v.channel >= 0) {
        const auto channels = static_cast<std::size_t>(Mix_AllocateChannels(-1));
        if (t.channelOwner.size() < channels) t.channelOwner.resize(channels, 0);
        t.channelOwner[static_cast<std::size_t>(v.channel)] = id;
    }
    t.voices.emplace(id, std::move(v));
    return id;
}

void AudioVoices::Stop(int id) {
    VoiceTable& t = Table();
    auto it = t.voices.find(id);
    if (it == t.voices.end()) return;
    const int channel = it->second.channel;
    if (channel >= 0 && AudioSystem::DeviceOpen() && t.channelOwner[static_cast<std::size_t>(channel)] == id) {
        Mix_HaltChannel(channel);
        t.channelOwner[static_cast<std::size_t>(channel)] = 0;
    }
    if (it->second.streamed && AudioSystem::DeviceOpen() && t.streamOwner == id) {
        Mix_HaltMusic();
        t.streamOwner = 0;
    }
    t.voices.erase(it);
}

bool AudioVoices::Playing(int id) {
    auto it = Table().voices.find(id);
    return it != Table().voices.end() && Alive(id, it->second);
}

int AudioVoices::Sounding(const AudioClip& clip) {
    Prune();
    return static_cast<int>(std::count_if(Table().voices.begin(), Table().voices.end(),
                                          [&clip](const auto& entry) { return entry.second.clip.get() == &clip; }));
}

void AudioVoices::SetVolume(int id, float volume) {
    VoiceTable& t = Table();
    auto it = t.voices.find(id);
    if (it == t.voices.end() || !AudioSystem::DeviceOpen()) return;
    const int channel = it->second.channel;
    if (channel >= 0 && t.channelOwner[static_cast<std::size_t>(channel)] == id) Mix_Volume(channel, MixVolume(volume));
    if (it->second.streamed && t.streamOwner == id) Mix_VolumeMusic(MixVolume(volume));
}

void AudioVoices::SetPause(bool paused) {
    VoiceTable& t = Table();
    if (paused == t.paused) return;
    if (paused) {
        t.pausedAt = Now();
    } else {
        for (auto& [id, v] : t.voices) v.held += Now() - t.pausedAt;
    }
    t.paused = paused;
    if (!AudioSystem::DeviceOpen()) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

bool AudioVoices::Paused() { return Table().paused; }

void AudioVoices::DeviceClosing() {
    VoiceTable& t = Table();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    std::erase_if(t.voices, [](const auto& entry) { return entry.second.channel >= 0 || entry.second.streamed; });
    std::fill(t.channelOwner.begin(), t.channelOwner.end(), 0);
    t.streamOwner = 0;
}

}  // namespace vekt
