#pragma once

#include "platform/scene/FieldCodec.h"

namespace vekt {

/// A range of floats, such as the scale range of a kind of drop item.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    constexpr MinMax() = default;
    constexpr MinMax(float min_, float max_) : min(min_), max(max_) {}
    constexpr float Min() const { return min; }
    constexpr float Max() const { return max; }
};

/// Written as [min, max] or {"min": .., "max": ..}.
template <>
struct FieldCodec<MinMax> {
    static void Read(const Json& j, MinMax& out, LoadContext& ctx, const Location& where);
};

}  // namespace vekt
