#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vekt {

/// Parts of one fuzz input that stand for several files, split on a line "--next-file--".
inline std::vector<std::string> SplitFuzzInput(const std::uint8_t* data, std::size_t size, std::size_t maxParts) {
    static constexpr std::string_view kSeparator = "\n--next-file--\n";
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (parts.size() + 1 < maxParts) {
        const std::size_t at = input.find(kSeparator, from);
        if (at == std::string_view::npos) break;
        parts.emplace_back(input.substr(from, at - from));
        from = at + kSeparator.size();
    }
    parts.emplace_back(input.substr(from));
    return parts;
}

}  // namespace vekt
