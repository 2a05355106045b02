#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vekt {

/// Decodes UTF-8 into code points; a malformed byte reads as U+FFFD, so damaged text still shows.
std::vector<char32_t> DecodeUtf8(std::string_view text);
/// Encodes code points as UTF-8.
std::string EncodeUtf8(const std::vector<char32_t>& codePoints);

}  // namespace vekt
