#pragma once

#include <string>
#include <vector>

namespace vekt {

/// Where a paragraph may break into lines: the Unicode line-breaking rules (UAX #14, through libunibreak)
/// with the Chinese and Japanese rules on top: a small kana or the long vowel mark never starts a line, and a
/// katakana word is never split.
class LineBreaks {
public:
    /// The language the rules are tailored for ("en", "zh", "ja"; empty for none), for every later layout.
    static void SetLanguage(std::string language);
    static const std::string& Language();

    /// For each code point of a paragraph without line feeds, whether a line may end after it; the last entry
    /// is always false, since the paragraph ends there anyway.
    static std::vector<bool> Opportunities(const std::vector<char32_t>& paragraph);
    /// Whether a line may start with the character after an ideograph: false for closing brackets and
    /// punctuation, small kana and the long vowel mark.
    static bool MayStartLine(char32_t c);
};

}  // namespace vekt
