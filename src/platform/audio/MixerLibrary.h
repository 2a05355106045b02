#pragma once

#include <SDL_mixer.h>

#include <string>

namespace vekt {

/// SDL_mixer, loaded when the sound device opens rather than with the program: with its decoders it brings
/// some fifteen libraries (FluidSynth, GLib, JACK and more) whose loading every start would otherwise pay
/// before its first picture, while the sound opens only after that picture.
class MixerLibrary {
public:
    /// The library, loaded once for the process; null when it cannot be, and then why in reason.
    static const MixerLibrary* Load(std::string& reason);
    /// The loaded library. Only while the sound device is open, which needs it.
    static const MixerLibrary& Loaded();

    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_SetPostMix) setPostMix = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_LoadMUS) loadMus = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_SetPanning) setPanning = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
    decltype(&Mix_PlayingMusic) playingMusic = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;

private:
    MixerLibrary() = default;
    /// Empty when every function was found.
    std::string Find();
};

}  // namespace vekt
