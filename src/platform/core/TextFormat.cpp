#include "platform/core/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace vekt {

namespace {

// Caps keep a hostile or mistyped format from building huge strings.
constexpr int kMaxPadDigits = 64;
constexpr int kMaxDecimals = 20;
constexpr int kMaxAlignment = 256;
constexpr int kDefaultDecimals = 2;
// Digits of the largest double's integer part, a point and the decimals, with room to spare.
constexpr int kFixedBufferSize = 400;

struct Spec {
    char kind = 'G';     // 'D', 'F', 'N' or 'G', upper case
    bool lower = false;  // 'g' writes its exponent as 'e'
    int precision = -1;  // -1 when the format gives none
};

/// Reads decimal digits at s[pos], saturating far above any cap; nullopt when there is no digit.
std::optional<int> ReadNumber(std::string_view s, size_t& pos) {
    const size_t start = pos;
    int n = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        n = std::min(n * 10 + (s[pos] - '0'), 1'000'000);
        ++pos;
    }
    if (pos == start) return std::nullopt;
    return n;
}

std::optional<Spec> ParseSpec(std::string_view s) {
    Spec spec;
    if (s.empty()) return spec;
    const char c = s[0];
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper != 'D' && upper != 'F' && upper != 'N' && upper != 'G' && upper != 'R') return std::nullopt;
    spec.kind = upper == 'R' ? 'G' : upper;
    spec.lower = c == 'g';
    if (s.size() == 1) return spec;
    size_t pos = 1;
    const std::optional<int> n = ReadNumber(s, pos);
    // Only the fixed kinds take a precision; the general kind is always the shortest exact form.
    if (!n || pos != s.size() || spec.kind == 'G') return std::nullopt;
    spec.precision = std::min(*n, spec.kind == 'D' ? kMaxPadDigits : kMaxDecimals);
    return spec;
}

bool AllZero(std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0' || c == '.' || c == ','; });
}

/// A minus sign only where a digit shows, so nothing prints as "-0".
std::string Signed(bool negative, std::string text) {
    if (negative && !AllZero(text)) text.insert(text.begin(), '-');
    return text;
}

std::string Grouped(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

/// "int.frac" split at the point; a grouped integer part for N.
std::string WithGrouping(const std::string& fixed) {
    const size_t point = fixed.find('.');
    if (point == std::string::npos) return Grouped(fixed);
    return Grouped(std::string_view(fixed).substr(0, point)) + fixed.substr(point);
}

/// Adds one unit in the last place of a non-negative decimal text.
void IncrementLastDigit(std::string& text) {
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.') continue;
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    text.insert(text.begin(), '1');
}

/// Exact fixed-point text of a finite non-negative value, ties rounded away from zero.
std::string FixedText(double magnitude, int decimals) {
    char buf[kFixedBufferSize];
    // A tie at this precision is exactly an odd multiple of 2^-(decimals + 1).
    const bool tie = std::fmod(std::ldexp(magnitude, decimals + 1), 2.0) == 1.0;
    if (!tie) {
        const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals);
        return std::string(buf, r.ptr);
    }
    // The value has exactly decimals + 1 digits after the point and the last one is a 5.
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals + 1);
    std::string text(buf, r.ptr - 1);
    if (decimals == 0) text.pop_back();
    IncrementLastDigit(text);
    return text;
}

/// The shortest text that reads back as the same value: positional unless the exponent is far out.
template <typename T>
std::string GeneralText(T magnitude, bool lowerExponent) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
    const size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

    const int nd = static_cast<int>(digits.size());
    const int positionalLimit = std::max(nd, std::is_same_v<T, float> ? 7 : 15);
    if (exponent >= positionalLimit || exponent < -4) {
        std::string out(1, digits[0]);
        if (nd > 1) out += '.' + digits.substr(1);
        const int absExp = std::abs(exponent);
        out += lowerExponent ? 'e' : 'E';
        out += exponent < 0 ? '-' : '+';
        if (absExp < 10) out += '0';
        out += std::to_string(absExp);
        return out;
    }
    if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    if (nd <= exponent + 1) return digits + std::string(static_cast<size_t>(exponent + 1 - nd), '0');
    return digits.substr(0, static_cast<size_t>(exponent + 1)) + '.' +
           digits.substr(static_cast<size_t>(exponent + 1));
}

std::optional<std::string> FormatInteger(bool negative, unsigned long long magnitude, const Spec& spec) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    std::string digits(buf, r.ptr);
    switch (spec.kind) {
        case 'D':
            if (static_cast<int>(digits.size()) < spec.precision) {
                digits.insert(0, static_cast<size_t>(spec.precision) - digits.size(), '0');
            }
            return Signed(negative, std::move(digits));
        case 'F':
        case 'N': {
            const int decimals = spec.precision < 0 ? kDefaultDecimals : spec.precision;
            if (spec.kind == 'N') digits = Grouped(digits);
            if (decimals > 0) digits += '.' + std::string(static_cast<size_t>(decimals), '0');
            return Signed(negative, std::move(digits));
        }
        default:
            return Signed(negative, std::move(digits));
    }
}

template <typename T>
std::optional<std::string> FormatFloating(T value, const Spec& spec) {
    if (spec.kind == 'D') return std::nullopt;
    if (std::isnan(value)) return "NaN";
    const bool negative = std::signbit(value);
    if (std::isinf(value)) return negative ? "-Infinity" : "Infinity";
    const T magnitude = std::fabs(value);
    if (spec.kind == 'G') return Signed(negative, GeneralText(magnitude, spec.lower));
    const int decimals = spec.precision < 0 ? kDefaultDecimals : spec.precision;
    std::string text = FixedText(static_cast<double>(magnitude), decimals);
    if (spec.kind == 'N') text = WithGrouping(text);
    return Signed(negative, std::move(text));
}

// "plural:ONE|OTHER": the word ONE for exactly one, OTHER for any other number, as English counts.
std::optional<std::string> PluralWord(const FormatArg& arg, std::string_view forms) {
    const size_t bar = forms.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    bool one = false;
    if (const auto* v = std::get_if<long long>(&arg.value)) one = *v == 1;
    if (const auto* v = std::get_if<unsigned long long>(&arg.value)) one = *v == 1;
    if (const auto* v = std::get_if<float>(&arg.value)) one = *v == 1.0f;
    if (const auto* v = std::get_if<double>(&arg.value)) one = *v == 1.0;
    return std::string(one ? forms.substr(0, bar) : forms.substr(bar + 1));
}

std::optional<std::string> FormatValue(const FormatArg& arg, std::string_view specText) {
    if (const auto* s = std::get_if<std::string>(&arg.value)) return *s;
    constexpr std::string_view kPlural = "plural:";
    if (specText.starts_with(kPlural)) return PluralWord(arg, specText.substr(kPlural.size()));
    const std::optional<Spec> spec = ParseSpec(specText);
    if (!spec) return std::nullopt;
    if (const auto* v = std::get_if<long long>(&arg.value)) {
        const bool negative = *v < 0;
        // Negate in unsigned arithmetic so the most negative value survives.
        const unsigned long long magnitude =
            negative ? 0ULL - static_cast<unsigned long long>(*v) : static_cast<unsigned long long>(*v);
        return FormatInteger(negative, magnitude, *spec);
    }
    if (const auto* v = std::get_if<unsigned long long>(&arg.value)) return FormatInteger(false, *v, *spec);
    if (const auto* v = std::get_if<float>(&arg.value)) return FormatFloating(*v, *spec);
    return FormatFloating(std::get<double>(arg.value), *spec);
}

size_t CodePoints(std::string_view s) {
    return static_cast<size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// Formats the item whose text starts just after a '{' at pos; on success pos moves past its '}'.
bool AppendItem(std::string_view format, size_t& pos, std::initializer_list<FormatArg> args,
                std::string& out) {
    size_t p = pos;
    const std::optional<int> index = ReadNumber(format, p);
    if (!index || static_cast<size_t>(*index) >= args.size()) return false;
    int alignment = 0;
    if (p < format.size() && format[p] == ',') {
        ++p;
        const bool left = p < format.size() && format[p] == '-';
        if (left) ++p;
        const std::optional<int> width = ReadNumber(format, p);
        if (!width) return false;
        alignment = std::min(*width, kMaxAlignment) * (left ? -1 : 1);
    }
    std::string_view spec;
    if (p < format.size() && format[p] == ':') {
        const size_t start = ++p;
        while (p < format.size() && format[p] != '}' && format[p] != '{') ++p;
        spec = format.substr(start, p - start);
    }
    if (p >= format.size() || format[p] != '}') return false;
    const std::optional<std::string> text = FormatValue(args.begin()[*index], spec);
    if (!text) return false;

    const size_t width = static_cast<size_t>(std::abs(alignment));
    const size_t length = CodePoints(*text);
    const size_t padding = length < width ? width - length : 0;
    if (alignment > 0) out.append(padding, ' ');
    out += *text;
    if (alignment < 0) out.append(padding, ' ');
    pos = p + 1;
    return true;
}

}  // namespace

std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i++];
        const bool doubled = i < format.size() && format[i] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            ++i;
        } else if (c == '{' && AppendItem(format, i, args, out)) {
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

std::string FormatNumber(const FormatArg& value, std::string_view spec) {
    std::optional<std::string> text = FormatValue(value, spec);
    return text ? std::move(*text) : std::string(spec);
}

std::string ToFixed(double value, int decimals) {
    const Spec spec{'F', false, std::clamp(decimals, 0, kMaxDecimals)};
    return *FormatFloating(value, spec);
}

}  // namespace vekt
