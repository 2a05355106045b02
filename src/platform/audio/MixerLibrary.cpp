#include "platform/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <cassert>
#include <mutex>
#include <type_traits>

namespace vekt {

namespace {

// The name of SDL_mixer 2's ABI.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

MixerLibrary* g_loaded = nullptr;

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& reason) {
    static std::once_flag once;
    static MixerLibrary library;
    static std::string failure;
    std::call_once(once, [] {
        failure = library.Find();
        if (failure.empty()) g_loaded = &library;
    });
    reason = failure;
    return g_loaded;
}

const MixerLibrary& MixerLibrary::Loaded() {
    assert(g_loaded && "the mixer is loaded when the sound device opens");
    return *g_loaded;
}

std::string MixerLibrary::Find() {
    // Kept for the life of the process: the mixer's decoders register themselves once.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        return std::string("cannot load ") + kLibrary + (why ? std::string(": ") + why : std::string());
    }
    const char* missing = nullptr;
    const auto find = [&](const char* name, auto& into) {
        into = reinterpret_cast<std::remove_reference_t<decltype(into)>>(dlsym(library, name));
        if (!into && !missing) missing = name;
    };
    find("Mix_Init", init);
    find("Mix_Quit", quit);
    find("Mix_OpenAudioDevice", openAudioDevice);
    find("Mix_CloseAudio", closeAudio);
    find("Mix_QuerySpec", querySpec);
    find("Mix_AllocateChannels", allocateChannels);
    find("Mix_SetPostMix", setPostMix);
    find("Mix_LoadWAV", loadWav);
    find("Mix_LoadMUS", loadMus);
    find("Mix_FreeChunk", freeChunk);
    find("Mix_FreeMusic", freeMusic);
    find("Mix_PlayChannel", playChannel);
    find("Mix_HaltChannel", haltChannel);
    find("Mix_Playing", playing);
    find("Mix_Volume", volume);
    find("Mix_SetPanning", setPanning);
    find("Mix_Pause", pause);
    find("Mix_Resume", resume);
    find("Mix_PlayMusic", playMusic);
    find("Mix_HaltMusic", haltMusic);
    find("Mix_PauseMusic", pauseMusic);
    find("Mix_ResumeMusic", resumeMusic);
    find("Mix_PlayingMusic", playingMusic);
    find("Mix_VolumeMusic", volumeMusic);
    if (missing) return std::string(kLibrary) + " has no " + missing;
    return {};
}

}  // namespace vekt
