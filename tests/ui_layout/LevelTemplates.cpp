/*
 * Gathers the game's level templates for the layout tests. Paths come first, from the game scene's
 * own list where it has one and from the level folder otherwise, then each path's prefab is read
 * and its node tree searched for a name identifier.
 */
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "InterfaceLab.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt {

namespace {

// An absent file gives a null value and malformed text a discarded one, without an exception;
// neither is an object, so the callers' is_object checks cover both.
Json ReadAsset(const std::string& path) {
    const auto text = ReadTextFile(AssetFolder() / path);
    return text ? Json::parse(*text, nullptr, false) : Json();
}

// The manager's template list in the game scene; without one, the level files in name order.
std::vector<std::string> TemplatePaths() {
    const Json scene = ReadAsset("scenes/Brannock.json");
    if (scene.is_object() && scene.contains("objects")) {
        for (const Json& object : scene["objects"]) {
            for (const Json& c : object.value("components", Json::array())) {
                if (c.value("type", "") == "RudeRuruManager" && c.contains("dcsTempalteList")) {
                    return c["dcsTempalteList"].get<std::vector<std::string>>();
                }
            }
        }
    }
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFolder() / "prefabs/levels")) {
        if (entry.path().extension() == ".json") paths.push_back("prefabs/levels/" + entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so sorting keeps the list the same from run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Depth first: a node's own components go before its children, and the first identifier that isn't
// empty ends the search.
std::string NameID(const Json& node) {
    for (const Json& c : node.value("components", Json::array())) {
        if (c.value("type", "") == "DropperContainerSet") return c.value("nameID", "");
    }
    for (const Json& child : node.value("children", Json::array())) {
        if (std::string id = NameID(child); !id.empty()) return id;
    }
    return "";
}

}  // namespace

std::vector<LevelTemplate> GameLevelTemplates() {
    std::vector<LevelTemplate> levels;
    for (const std::string& path : TemplatePaths()) {
        const Json prefab = ReadAsset(path);
        // A prefab that can't be read stays in the list with an empty identifier, so positions
        // still match the path list.
        levels.push_back({path, prefab.is_object() && prefab.contains("root") ? NameID(prefab["root"]) : ""});
    }
    return levels;
}

}  // namespace vekt
