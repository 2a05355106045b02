#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/Replay.h"

namespace vekt {

/// The replay file: text lines, a header, the parts and their frames (runs of equal frames written once, floats
/// by their bits) and a closing checksum of everything before it.
class ReplayFormat {
public:
    static constexpr int kVersion = 1;

    static std::string Write(const Replay& replay);
    /// Safe on any bytes: a damaged, truncated or foreign file gives nothing and, in *why, one line saying so.
    static std::optional<Replay> Read(std::string_view bytes, std::string* why);
};

}  // namespace vekt
