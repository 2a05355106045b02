#pragma once

#include <filesystem>

#include "AudioBuffer.h"

namespace vekt::soundgen {

/// Stores a buffer as 16-bit PCM RIFF/WAVE.
class WavWriter {
  public:
    /// False (with one line on standard error) when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const AudioBuffer& audio);
};

}  // namespace vekt::soundgen
