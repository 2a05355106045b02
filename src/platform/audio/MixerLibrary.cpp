/*
 * Fills a table of SDL_mixer function pointers at run time and shares one copy across the process.
 * Load runs Find on its first call and publishes the table through g_loaded only if Find reports
 * no error. Loaded then hands out that same table without trying to load anything, so a successful
 * Load has to come first.
 */
#include "platform/audio/MixerLibrary.h"

#include <cassert>
#include <mutex>

#include "platform/core/SharedLibrary.h"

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
    // Later calls skip the lambda and get the stored result, so a failed load is not tried again
    // and its reason is repeated. Concurrent first callers wait here until the table is filled.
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
    static SharedLibrary library(kLibrary);
    library.Find("Mix_Init", init);
    library.Find("Mix_Quit", quit);
    library.Find("Mix_OpenAudioDevice", openAudioDevice);
    library.Find("Mix_CloseAudio", closeAudio);
    library.Find("Mix_QuerySpec", querySpec);
    library.Find("Mix_AllocateChannels", allocateChannels);
    library.Find("Mix_SetPostMix", setPostMix);
    library.Find("Mix_LoadWAV", loadWav);
    library.Find("Mix_LoadMUS", loadMus);
    library.Find("Mix_FreeChunk", freeChunk);
    library.Find("Mix_FreeMusic", freeMusic);
    library.Find("Mix_PlayChannel", playChannel);
    library.Find("Mix_HaltChannel", haltChannel);
    library.Find("Mix_Playing", playing);
    library.Find("Mix_Volume", volume);
    library.Find("Mix_SetPanning", setPanning);
    library.Find("Mix_Pause", pause);
    library.Find("Mix_Resume", resume);
    library.Find("Mix_PlayMusic", playMusic);
    library.Find("Mix_HaltMusic", haltMusic);
    library.Find("Mix_PauseMusic", pauseMusic);
    library.Find("Mix_ResumeMusic", resumeMusic);
    library.Find("Mix_PlayingMusic", playingMusic);
    library.Find("Mix_VolumeMusic", volumeMusic);
    // Read after the last lookup, because an empty string is what lets Load publish the table.
    return library.Error();
}

}  // namespace vekt
