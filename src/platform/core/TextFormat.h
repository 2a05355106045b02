#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace vekt {

/// One argument of a composite format: an integer, a float, a double or a text.
struct FormatArg {
    using Value = std::variant<long long, unsigned long long, float, double, std::string>;

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) {
        if constexpr (std::is_signed_v<T>) {
            value = static_cast<long long>(v);
        } else {
            value = static_cast<unsigned long long>(v);
        }
    }
    FormatArg(bool) = delete;
    FormatArg(char c) : value(std::string(1, c)) {}
    FormatArg(float v) : value(v) {}
    FormatArg(double v) : value(v) {}
    FormatArg(const char* s) : value(std::string(s != nullptr ? s : "")) {}
    FormatArg(std::string_view s) : value(std::string(s)) {}
    FormatArg(std::string s) : value(std::move(s)) {}

    Value value;
};

/// Composite formatting: "{index[,alignment][:format]}" items are replaced by the arguments, "{{" and "}}"
/// are braces. Formats: D[n] (integers, zero-padded), F[n] and N[n] (fixed decimals, N with thousands
/// separators; two decimals by default), G or none (integers in decimal, floats in their shortest exact
/// form), "plural:ONE|OTHER" (the word ONE for exactly one, else OTHER: "{0} {0:plural:ball|balls}"). Texts
/// ignore the format. An item that is malformed or names a missing argument is written out as it stands.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return Format(format, {FormatArg(args)...});
}

/// One value in one spec ("D3", "F2", "N0"...); an unusable spec is returned as it stands.
std::string FormatNumber(const FormatArg& value, std::string_view spec);

/// The value with the given number of decimals (0 to 20), ties rounded away from zero.
std::string ToFixed(double value, int decimals);

}  // namespace vekt
