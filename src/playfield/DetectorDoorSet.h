#pragma once

#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/Ref.h"

namespace vekt {

class Door;
class OverflowDetector;

/// A detector and the doors it opens. Scene data keys: "overflowDetector", "doorList" (object paths).
struct DetectorDoorSet {
    Ref<OverflowDetector> overflowDetector;
    std::vector<Ref<Door>> doorList;
};

template <>
struct FieldCodec<DetectorDoorSet> {
    static void Read(const Json& j, DetectorDoorSet& out, LoadContext& ctx, const Location& where);
};

}  // namespace vekt
