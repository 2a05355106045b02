#pragma once

#include <filesystem>
#include <string>

#include "AudioBuffer.h"

namespace vekt::soundgen {

/// Stores a buffer as Ogg Vorbis at a variable bit rate; the same input always gives the same bytes.
class OggWriter {
  public:
    /// `quality` is Vorbis's -1..10 scale. False (with one line on standard error) on failure.
    static bool Write(const std::filesystem::path& path, const AudioBuffer& audio, float quality,
                      const std::string& title);
};

}  // namespace vekt::soundgen
