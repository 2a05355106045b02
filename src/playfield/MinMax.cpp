/*
 * Reads a range from JSON in either of two forms, a two-number array or an object with named ends.
 */
#include "playfield/MinMax.h"

#include <nlohmann/json.hpp>

namespace vekt {

void FieldCodec<MinMax>::Read(const Json& j, MinMax& out, LoadContext& ctx, const Location& where) {
    if (j.is_array()) {
        float v[2];
        if (codec_detail::ReadFloats(j, v, 2, 2, ctx, where)) out = MinMax(v[0], v[1]);
        return;
    }
    if (!j.is_object()) return ctx.Error(where, "expected [min, max] or {\"min\", \"max\"}");
    // Starts from the present range, so a lone "max" of 5 read over 1 to 3 gives 1 to 5.
    MinMax read = out;
    for (const auto& [key, value] : j.items()) {
        if (key == "min") {
            FieldCodec<float>::Read(value, read.min, ctx, where / "min");
        } else if (key == "max") {
            FieldCodec<float>::Read(value, read.max, ctx, where / "max");
        } else {
            ctx.Error(where / key, "unknown key of a range");
        }
    }
    out = read;
}

}  // namespace vekt
