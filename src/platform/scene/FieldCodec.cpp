/*
 * Holds the JSON work behind the field codecs, so that the header can do with forward
 * declarations. Each reader checks the JSON kind first, reports a mismatch to the load context at
 * the given place, and assigns the result when the checks have passed. The codec_detail functions
 * serve the header's templates, while the codecs for booleans, texts, colours and prefabs are
 * complete here.
 */
#include "platform/scene/FieldCodec.h"

#include <nlohmann/json.hpp>

namespace vekt {

namespace codec_detail {

// Entries of out beyond the list's length keep the caller's values, which is how an optional last
// number gets its default. A bad element can leave earlier ones already written, so callers pass a
// scratch array and copy it on success.
bool ReadFloats(const Json& j, float* out, std::size_t n, std::size_t minimum, LoadContext& ctx,
                const Location& where) {
    if (!j.is_array() || j.size() < minimum || j.size() > n) {
        ctx.Error(where, "expected a list of " + std::to_string(minimum) + " numbers");
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.Error(where / i, "expected a number");
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

template <class T>
void ReadNumber(const Json& j, T& out, LoadContext& ctx, const Location& where) {
    if (!j.is_number()) return ctx.Error(where, "expected a number");
    if constexpr (std::is_integral_v<T>) {
        // A number written as 2.0 is refused for integral types, though it has no fraction.
        if (!j.is_number_integer()) return ctx.Error(where, "expected a whole number");
    }
    out = j.get<T>();
}

// The header just declares ReadNumber, so each arithmetic type used by a field needs its
// instantiation here to link.
template void ReadNumber(const Json&, char&, LoadContext&, const Location&);
template void ReadNumber(const Json&, signed char&, LoadContext&, const Location&);
template void ReadNumber(const Json&, unsigned char&, LoadContext&, const Location&);
template void ReadNumber(const Json&, short&, LoadContext&, const Location&);
template void ReadNumber(const Json&, unsigned short&, LoadContext&, const Location&);
template void ReadNumber(const Json&, int&, LoadContext&, const Location&);
template void ReadNumber(const Json&, unsigned&, LoadContext&, const Location&);
template void ReadNumber(const Json&, long&, LoadContext&, const Location&);
template void ReadNumber(const Json&, unsigned long&, LoadContext&, const Location&);
template void ReadNumber(const Json&, long long&, LoadContext&, const Location&);
template void ReadNumber(const Json&, unsigned long long&, LoadContext&, const Location&);
template void ReadNumber(const Json&, float&, LoadContext&, const Location&);
template void ReadNumber(const Json&, double&, LoadContext&, const Location&);
template void ReadNumber(const Json&, long double&, LoadContext&, const Location&);

bool ReadEnum(const Json& j, int& out, std::span<const std::string_view> names, LoadContext& ctx,
              const Location& where) {
    if (j.is_number_integer()) {
        out = j.get<int>();
        return true;
    }
    if (!names.empty() && j.is_string()) {
        const auto& name = j.get_ref<const std::string&>();
        // The position in names is the value: with names "Left", "Right", the text "Right" gives
        // 1.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) {
                out = static_cast<int>(i);
                return true;
            }
        }
        ctx.Error(where, "unknown value \"" + name + "\"");
        return false;
    }
    // A text also ends up here when the enumeration has no names.
    ctx.Error(where, "expected an enumeration value");
    return false;
}

bool IsNull(const Json& j) { return j.is_null(); }
bool IsList(const Json& j) { return j.is_array(); }
std::size_t ListSize(const Json& j) { return j.size(); }
const Json& ListItem(const Json& j, std::size_t i) { return j[i]; }
// The pointer refers to the string inside j, so it must not outlive j; copy the text before
// deferring work.
const std::string* TextOf(const Json& j) { return j.is_string() ? &j.get_ref<const std::string&>() : nullptr; }

}  // namespace codec_detail

void FieldCodec<bool>::Read(const Json& j, bool& out, LoadContext& ctx, const Location& where) {
    if (!j.is_boolean()) return ctx.Error(where, "expected true or false");
    out = j.get<bool>();
}

void FieldCodec<std::string>::Read(const Json& j, std::string& out, LoadContext& ctx, const Location& where) {
    if (!j.is_string()) return ctx.Error(where, "expected a text");
    out = j.get<std::string>();
}

void FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx, const Location& where) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The search starts at 1 to skip the '#'. Checking length and digits first means std::stoi
        // below always gets two hex digits and cannot throw.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            // "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha 1 because there
            // are no digits for it.
            const auto channel = [&](std::size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
            out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
            return;
        }
        return ctx.Error(where, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
    // The preset 1 is the alpha of a three-number list: [1, 0, 0] becomes opaque red.
    float v[4] = {0, 0, 0, 1};
    if (codec_detail::ReadFloats(j, v, 4, 3, ctx, where)) out = {v[0], v[1], v[2], v[3]};
}

void FieldCodec<Prefab>::Read(const Json& j, Prefab& out, LoadContext& ctx, const Location& where) {
    if (j.is_null()) {
        out = Prefab{};
        return;
    }
    if (!j.is_string()) return ctx.Error(where, "expected the path of a prefab");
    std::string error;
    Prefab p = Prefab::Load(j.get<std::string>(), &error);
    // A failed load reports the text Load put in error and leaves the previous prefab in out; a
    // null above clears it instead.
    if (!p) return ctx.Error(where, error);
    out = p;
}

}  // namespace vekt
