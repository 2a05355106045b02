/*
 * Loads a clip in two stages: LoadFile reads the file to find its length, and Chunk or Stream
 * later has the mixer decode it from the stored path when a device is open. Load puts a cache in
 * front, and the scene codec goes through Load. Decoded data is reported to AudioSystem, which
 * calls ReleaseMixerData before the device closes; the destructor does the same for a clip that
 * goes earlier.
 */
#include "platform/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipLength.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt {

namespace {

std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

std::shared_ptr<const AudioClip> Fail(const std::string& message, std::string* error) {
    if (error) {
        *error = message;
    } else {
        Log::Warn("audio: %s\n", message.c_str());
    }
    return nullptr;
}

}  // namespace

AudioClip::~AudioClip() { ReleaseMixerData(); }

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& assetPath, std::string* error) {
    auto& cache = Cache();
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::string fault;
    auto clip = LoadFile(PathCombine(AssetFolder(), PathFromUtf8(assetPath)), &fault);
    if (!clip) return Fail("sound \"" + assetPath + "\": " + fault, error);
    // Failures are not cached, so a later call tries the file again. The key is the path as given:
    // two spellings of one file make two clips.
    cache.emplace(assetPath, clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("cannot read " + PathToUtf8(file), error);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string fault;
    const auto length = ClipLength(bytes, &fault);
    if (!length) return Fail(PathToUtf8(file) + " is " + fault, error);
    auto clip = std::make_shared<AudioClip>();
    clip->name = PathToUtf8(file.stem());
    clip->length = *length;
    clip->file_ = file;
    return clip;
}

Mix_Chunk* AudioClip::Chunk() const {
    if (chunk_ || decodeFailed_ || !AudioSystem::DeviceOpen()) return chunk_;
    chunk_ = MixerLibrary::Loaded().loadWav(PathToUtf8(file_).c_str());
    if (!chunk_) {
        DecodeFailed();
        return nullptr;
    }
    AudioSystem::TrackDecoded(this);
    return chunk_;
}

Mix_Music* AudioClip::Stream() const {
    if (stream_ || decodeFailed_ || !AudioSystem::DeviceOpen()) return stream_;
    stream_ = MixerLibrary::Loaded().loadMus(PathToUtf8(file_).c_str());
    if (!stream_) {
        DecodeFailed();
        return nullptr;
    }
    AudioSystem::TrackDecoded(this);
    return stream_;
}

void AudioClip::DecodeFailed() const {
    // The flag is shared by Chunk and Stream and outlasts the device, so a broken file is tried
    // and logged once, not at each play.
    decodeFailed_ = true;
    Log::Warn("audio: cannot decode %s (%s)\n", PathToUtf8(file_).c_str(), Mix_GetError());
}

void AudioClip::ReleaseMixerData() const {
    // A clip that used both Chunk and Stream is tracked twice, so AudioSystem may call this twice;
    // the second call ends here.
    if (!chunk_ && !stream_) return;
    if (chunk_) MixerLibrary::Loaded().freeChunk(chunk_);
    if (stream_) MixerLibrary::Loaded().freeMusic(stream_);
    // Null lets the next Chunk or Stream decode afresh once a device is open again.
    chunk_ = nullptr;
    stream_ = nullptr;
    AudioSystem::UntrackDecoded(this);
}

void FieldCodec<std::shared_ptr<const AudioClip>>::Read(const Json& j, std::shared_ptr<const AudioClip>& out,
                                                         LoadContext& ctx, const Location& where) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) return ctx.Error(where, "expected the path of a sound");
    std::string error;
    auto clip = AudioClip::Load(j.get<std::string>(), &error);
    // On a fault out keeps the value it had.
    if (!clip) return ctx.Error(where, error);
    out = std::move(clip);
}

}  // namespace vekt
