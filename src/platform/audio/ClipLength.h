#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vekt {

/// Seconds of sound in the bytes of a WAV or Ogg Vorbis file, read from its headers without decoding;
/// nothing (with the fault in *error) when the bytes are neither.
std::optional<float> ClipLength(std::string_view bytes, std::string* error);

}  // namespace vekt
