/*
 * Parses JSON text with nlohmann's library and hands the resulting document to SceneBuilder or
 * Prefab, passing their result straight back to the test.
 */
#include "support/SceneText.h"

#include <nlohmann/json.hpp>

#include "platform/scene/SceneBuilder.h"

namespace vekt {

std::vector<LoadError> BuildSceneText(const std::string& text, const std::string& file) {
    return SceneBuilder::BuildScene(Json::parse(text), file);
}

Prefab PrefabFromText(const std::string& text, const std::string& name, std::string* error) {
    return Prefab::FromDocument(Json::parse(text), name, error);
}

}  // namespace vekt
