#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/FieldCodec.h"

namespace vekt {

/// A prefab file as read: its asset path and its root object node.
struct PrefabAsset {
    std::string path;
    Json root;
};

}  // namespace vekt
