/*
 * Opens and closes the mixer device and runs its output through a limiter. Open builds up the
 * library, SDL audio, device, channels and limiter in that order and sets open_ last; Close stops
 * the voices and frees the decoded clips before it takes the device down. Clips and voices ask
 * DeviceOpen, which looks at the system made last, before they start a sound on the mixer. The
 * list of decoded clips is shared by all systems.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoices.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/audio/OutputLimiter.h"
#include "platform/core/Log.h"

namespace vekt {

namespace {
AudioSystem* g_current = nullptr;

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

// Mixing in floats leaves sums above full scale intact, so the limiter can bring them down instead of the
// mixer clipping them.
constexpr Uint16 kFormat = AUDIO_F32SYS;

// The mixer calls this on SDL's audio thread with the mixed block. A frame is two floats, so 8192
// bytes are 1024 frames.
void LimitMix(void* limiter, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    static_cast<OutputLimiter*>(limiter)->Process(reinterpret_cast<float*>(stream), frames, 2);
}

// Holds plain pointers that keep no clip alive; a clip takes itself out in ReleaseMixerData, which
// its destructor calls.
std::vector<const AudioClip*>& Decoded() {
    static std::vector<const AudioClip*> clips;
    return clips;
}
}  // namespace

AudioSystem::AudioSystem() { g_current = this; }

AudioSystem::~AudioSystem() {
    Close();
    if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::Current() { return g_current; }

bool AudioSystem::DeviceOpen() { return g_current && g_current->open_; }

bool AudioSystem::Open() {
    if (open_) return true;
    std::string unavailable;
    const MixerLibrary* library = MixerLibrary::Load(unavailable);
    if (!library) {
        Log::Warn("audio: no mixer (%s); playing silently\n", unavailable.c_str());
        return false;
    }
    const MixerLibrary& mixer = *library;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("audio: no sound device (%s); playing silently\n", SDL_GetError());
        return false;
    }
    mixer.init(MIX_INIT_OGG);
    // Any rate will do, but the limiter reads stereo floats.
    const int opened =
        mixer.openAudioDevice(kFrequency, kFormat, 2, kChunkSize, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (opened != 0) {
        Log::Warn("audio: no sound device (%s); playing silently\n", Mix_GetError());
        mixer.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // One channel for each voice, since a voice's slot number is also its channel number.
    mixer.allocateChannels(AudioVoices::kPoolSize);
    int rate = kFrequency;
    mixer.querySpec(&rate, nullptr, nullptr);
    limiter_ = std::make_unique<OutputLimiter>(rate);
    mixer.setPostMix(LimitMix, limiter_.get());
    open_ = true;
    return true;
}

void AudioSystem::Close() {
    if (!open_) return;
    const MixerLibrary& mixer = MixerLibrary::Loaded();
    // Voices let go of their clips first. That can destroy a clip, which then untracks itself, so
    // the list is copied after this call.
    AudioVoices::DeviceClosing();
    // Unhooked before the limiter goes, as the mixer holds a plain pointer to it.
    mixer.setPostMix(nullptr, nullptr);
    // Releasing a clip untracks it, so work on a copy.
    const std::vector<const AudioClip*> decoded = Decoded();
    for (const AudioClip* clip : decoded) clip->ReleaseMixerData();
    mixer.closeAudio();
    mixer.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    limiter_.reset();
    open_ = false;
}

void AudioSystem::TrackDecoded(const AudioClip* clip) { Decoded().push_back(clip); }

void AudioSystem::UntrackDecoded(const AudioClip* clip) { std::erase(Decoded(), clip); }

}  // namespace vekt
