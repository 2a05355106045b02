#pragma once

#include <string>
#include <vector>

#include "platform/scene/LoadError.h"
#include "platform/scene/Prefab.h"

namespace vekt {

// Tests write their scenes as JSON text; parsing it here keeps the JSON library out of the test files.

/// Builds the objects of a scene document, given as text, at the top level; text that is not JSON throws.
std::vector<LoadError> BuildSceneText(const std::string& text, const std::string& file);
/// A prefab made from a document {"root": {...}} given as text; text that is not JSON throws.
Prefab PrefabFromText(const std::string& text, const std::string& name, std::string* error = nullptr);

}  // namespace vekt
