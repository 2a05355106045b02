#pragma once

#include <string>
#include <vector>

#include "platform/scene/Prefab.h"

namespace vekt {

/// A hash of the level template files' bytes, in list order: replays recorded with other levels are refused.
std::string LevelSetHash(const std::vector<Prefab>& templates);

}  // namespace vekt
