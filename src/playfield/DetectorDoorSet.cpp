/*
 * Reads one group from scene JSON, handing the value of each known key to the codec of that
 * member's type and reporting other keys as errors.
 */
#include "playfield/DetectorDoorSet.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "playfield/Door.h"
#include "playfield/OverflowDetector.h"

namespace vekt {

void FieldCodec<DetectorDoorSet>::Read(const Json& j, DetectorDoorSet& out, LoadContext& ctx,
                                       const Location& where) {
    // A missing key is not reported: its member keeps the value out came with.
    if (!j.is_object()) return ctx.Error(where, "expected an object");
    for (const auto& [key, value] : j.items()) {
        // Extends the location by the key, so an error points at the entry itself.
        const Location at = where / key;
        if (key == "overflowDetector") {
            FieldCodec<Ref<OverflowDetector>>::Read(value, out.overflowDetector, ctx, at);
        } else if (key == "doorList") {
            FieldCodec<std::vector<Ref<Door>>>::Read(value, out.doorList, ctx, at);
        } else {
            ctx.Error(at, "unknown key of a detector and its doors");
        }
    }
}

}  // namespace vekt
