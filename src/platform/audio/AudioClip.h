#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/FieldCodec.h"

struct Mix_Chunk;

namespace vekt {

/// A sound or a piece of music read from a WAV or OGG file below the asset folder (sounds/, music/).
/// Its length is known with no audio device open; the samples are decoded for the mixer on first play.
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

    /// The mixer's samples, decoded on first use; null with no device open or when the file cannot be decoded.
    Mix_Chunk* Chunk() const;
    /// Drops the decoded samples, as the device closes.
    void ReleaseChunk() const;

private:
    std::filesystem::path file_;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable bool decodeFailed_ = false;
};

/// A clip is named by its path below the asset folder; null is none.
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static void Read(const Json& j, std::shared_ptr<const AudioClip>& out, LoadContext& ctx, const std::string& where);
};

}  // namespace vekt
