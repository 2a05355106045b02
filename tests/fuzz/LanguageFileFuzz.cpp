// A language file's text through the parser the game reads it with.
#include <cstddef>
#include <cstdint>
#include <string>

#include "startup/LocalizationData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vekt::LocalizationData parsed;
    vekt::LocalizationData::Parse(std::string(reinterpret_cast<const char*>(data), size), parsed);
    return 0;
}
