// The replay file reader on any bytes: it refuses or reads, and what it reads writes back to the same replay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/ReplayFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    const std::optional<vekt::Replay> replay = vekt::ReplayFormat::Read(bytes, &why);
    if (!replay) {
        if (why.empty()) std::abort();
        return 0;
    }
    const std::optional<vekt::Replay> again = vekt::ReplayFormat::Read(vekt::ReplayFormat::Write(*replay), &why);
    if (!again || !(*again == *replay)) std::abort();
    return 0;
}
