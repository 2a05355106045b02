#include "platform/widgets/LineBreaks.h"

#include <linebreak.h>

#include <algorithm>
#include <iterator>
#include <mutex>

namespace vekt {

namespace {

std::string& CurrentLanguage() {
    static std::string language;
    return language;
}

// The katakana letters, the long vowel mark and the iteration marks among them, full and half width; the
// middle dot between words is left out, as a line may break after it.
bool IsKatakana(char32_t c) {
    return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
           (c >= 0xFF66 && c <= 0xFF9F);
}

// UAX #14 class CJ: small kana and the long vowel mark, which the strict Japanese rule keeps off a line's
// start.
bool IsConditionalJapaneseStarter(char32_t c) {
    static constexpr char32_t kSmallKana[] = {
        0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x3095, 0x3096,
        0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6,
        0x30FC, 0xFF70};
    return std::find(std::begin(kSmallKana), std::end(kSmallKana), c) != std::end(kSmallKana) ||
           (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF6F);
}

void Initialise() {
    static std::once_flag initialised;
    std::call_once(initialised, init_linebreak);
}

}  // namespace

bool LineBreaks::MayStartLine(char32_t c) {
    Initialise();
    const std::string& language = CurrentLanguage();
    return !IsConditionalJapaneseStarter(c) &&
           is_line_breakable(U'\u4E00', c, language.empty() ? nullptr : language.c_str()) ==
               LINEBREAK_ALLOWBREAK;
}

void LineBreaks::SetLanguage(std::string language) { CurrentLanguage() = std::move(language); }

const std::string& LineBreaks::Language() { return CurrentLanguage(); }

std::vector<bool> LineBreaks::Opportunities(const std::vector<char32_t>& paragraph) {
    Initialise();
    std::vector<bool> may(paragraph.size(), false);
    if (paragraph.empty()) return may;
    std::vector<utf32_t> text(paragraph.begin(), paragraph.end());
    std::vector<char> breaks(text.size());
    const std::string& language = CurrentLanguage();
    set_linebreaks_utf32(text.data(), text.size(), language.empty() ? nullptr : language.c_str(),
                         breaks.data());
    for (std::size_t i = 0; i + 1 < paragraph.size(); ++i) {
        const char32_t next = paragraph[i + 1];
        may[i] = breaks[i] == LINEBREAK_ALLOWBREAK && !IsConditionalJapaneseStarter(next) &&
                 !(IsKatakana(paragraph[i]) && IsKatakana(next));
    }
    return may;
}

}  // namespace vekt
