#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Prefab.h"

namespace vekt {

using Json = nlohmann::json;

/// Reads one setting from scene data. Specialise for a new field type beside the type.
/// Read reports faults through the context at the given place and leaves the value as it was.
template <class T, class Enable = void>
struct FieldCodec;

// The JSON library stays out of this header, which every component includes: the templates below reach the
// document only through these functions, and the field types' own codecs do their JSON work in source files.
namespace codec_detail {
bool ReadFloats(const Json& j, float* out, std::size_t n, std::size_t minimum, LoadContext& ctx,
                const Location& where);
/// Defined for every arithmetic type but bool.
template <class T>
void ReadNumber(const Json& j, T& out, LoadContext& ctx, const Location& where);
/// An enumeration value by its number, or by one of names (empty when the enumeration has none).
bool ReadEnum(const Json& j, int& out, std::span<const std::string_view> names, LoadContext& ctx,
              const Location& where);
bool IsNull(const Json& j);
bool IsList(const Json& j);
std::size_t ListSize(const Json& j);
const Json& ListItem(const Json& j, std::size_t i);
/// The text j holds, or nullptr when it holds something else.
const std::string* TextOf(const Json& j);
}  // namespace codec_detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& out, LoadContext& ctx, const Location& where) {
        codec_detail::ReadNumber(j, out, ctx, where);
    }
};

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& out, LoadContext& ctx, const Location& where);
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& out, LoadContext& ctx, const Location& where);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& out, LoadContext& ctx, const Location& where) {
        std::span<const std::string_view> names;
        if constexpr (EnumNames<E>::kDefined) names = EnumNames<E>::kNames;
        int value = 0;
        if (codec_detail::ReadEnum(j, value, names, ctx, where)) out = static_cast<E>(value);
    }
};

template <>
struct FieldCodec<Vector2> {
    static void Read(const Json& j, Vector2& out, LoadContext& ctx, const Location& where) {
        float v[2];
        if (codec_detail::ReadFloats(j, v, 2, 2, ctx, where)) out = {v[0], v[1]};
    }
};

template <>
struct FieldCodec<Vector3> {
    static void Read(const Json& j, Vector3& out, LoadContext& ctx, const Location& where) {
        float v[3];
        if (codec_detail::ReadFloats(j, v, 3, 3, ctx, where)) out = {v[0], v[1], v[2]};
    }
};

/// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
    static void Read(const Json& j, Quaternion& out, LoadContext& ctx, const Location& where) {
        float v[3];
        if (codec_detail::ReadFloats(j, v, 3, 3, ctx, where)) out = Quaternion::Euler(v[0], v[1], v[2]);
    }
};

/// Colours are [r, g, b] or [r, g, b, a] in [0, 1], or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& out, LoadContext& ctx, const Location& where);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, LoadContext& ctx, const Location& where) {
        if (!codec_detail::IsList(j)) return ctx.Error(where, "expected a list");
        const std::size_t size = codec_detail::ListSize(j);
        out.clear();
        out.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            out.emplace_back();
            FieldCodec<T>::Read(codec_detail::ListItem(j, i), out.back(), ctx, where / i);
        }
    }
};

/// A prefab is named by its path below the asset folder.
template <>
struct FieldCodec<Prefab> {
    static void Read(const Json& j, Prefab& out, LoadContext& ctx, const Location& where);
};

}  // namespace vekt
