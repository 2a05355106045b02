#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/FieldCodec.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace vekt {

/// A sound or a piece of music read from a WAV or OGG file below the asset folder (sounds/, music/).
/// Its length is known with no audio device open. A short clip is decoded whole for the mixer on first play;
/// a long one (music) is streamed from its file, and only one streamed clip sounds at a time.
class AudioClip {
public:
    AudioClip() = default;
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    std::string name;     ///< The file name without its extension.
    float length = 0.0f;  ///< Seconds.

    /// Loads (once, then cached) a clip by its path below the asset folder; nullptr, with one line on stderr
    /// (or the fault in *error when given), for a missing or unreadable file.
    static std::shared_ptr<const AudioClip> Load(const std::string& assetPath, std::string* error = nullptr);
    /// Reads a clip from any file, uncached (tools and tests).
    static std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& file, std::string* error = nullptr);

    /// Clips at least this long are streamed.
    static constexpr float kStreamedSeconds = 10.0f;
    bool Streamed() const { return length >= kStreamedSeconds; }

    /// The mixer's samples of a short clip, decoded on first use; null with no device open or when the file
    /// cannot be decoded.
    Mix_Chunk* Chunk() const;
    /// The mixer's stream of a long clip, opened on first use; null as for Chunk().
    _Mix_Music* Stream() const;
    /// Drops what the mixer holds of the clip, as the device closes.
    void ReleaseMixerData() const;

private:
    std::filesystem::path file_;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable _Mix_Music* stream_ = nullptr;
    mutable bool decodeFailed_ = false;

    void DecodeFailed() const;
};

/// A clip is named by its path below the asset folder; null is none.
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static void Read(const Json& j, std::shared_ptr<const AudioClip>& out, LoadContext& ctx, const Location& where);
};

}  // namespace vekt
