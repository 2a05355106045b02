#pragma once

#include <nlohmann/json.hpp>
#include <string>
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

namespace codec_detail {
bool ReadFloats(const Json& j, float* out, std::size_t n, std::size_t minimum, LoadContext& ctx,
                const Location& where);
}

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& out, LoadContext& ctx, const Location& where) {
        if (!j.is_number()) return ctx.Error(where, "expected a number");
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return ctx.Error(where, "expected a whole number");
        }
        out = j.get<T>();
    }
};

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& out, LoadContext& ctx, const Location& where) {
        if (!j.is_boolean()) return ctx.Error(where, "expected true or false");
        out = j.get<bool>();
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& out, LoadContext& ctx, const Location& where) {
        if (!j.is_string()) return ctx.Error(where, "expected a text");
        out = j.get<std::string>();
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& j, E& out, LoadContext& ctx, const Location& where) {
        if (j.is_number_integer()) {
            out = static_cast<E>(j.get<int>());
            return;
        }
        if constexpr (EnumNames<E>::kDefined) {
            if (j.is_string()) {
                const auto name = j.get<std::string>();
                int index = 0;
                for (auto n : EnumNames<E>::kNames) {
                    if (n == name) {
                        out = static_cast<E>(index);
                        return;
                    }
                    ++index;
                }
                return ctx.Error(where, "unknown value \"" + name + "\"");
            }
        }
        ctx.Error(where, "expected an enumeration value");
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
        if (!j.is_array()) return ctx.Error(where, "expected a list");
        out.clear();
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            out.emplace_back();
            FieldCodec<T>::Read(j[i], out.back(), ctx, where / i);
        }
    }
};

/// A prefab is named by its path below the asset folder.
template <>
struct FieldCodec<Prefab> {
    static void Read(const Json& j, Prefab& out, LoadContext& ctx, const Location& where);
};

}  // namespace vekt
