/*
 * Turns JSON files into shared surface materials. A scene field's path goes through the codec to
 * Load, which parses the file only when its cache has no entry for that path. A reason for failure
 * travels back as text, and the codec reports it at the field's location.
 */
#include "platform/physics/PhysicMaterial.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/scene/SceneBuilder.h"
#include "platform/storage/Files.h"

namespace vekt {

namespace {

bool ReadValue(const Json& doc, const char* key, float& out, std::string& error) {
    // A missing key is no error: out keeps the struct's default, so {"friction": 0.4} leaves
    // bounciness at 0.
    if (!doc.contains(key)) return true;
    if (!doc[key].is_number()) {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    out = doc[key].get<float>();
    return true;
}

std::shared_ptr<const PhysicMaterial> Parse(const std::string& assetPath, std::string& error) {
    std::vector<LoadError> errors;
    Json doc;
    if (!ReadAssetJson(assetPath, doc, errors)) {
        error = "physic material " + errors.front().ToString();
        return nullptr;
    }
    if (!doc.is_object()) {
        error = "physic material \"" + assetPath + "\" is not a JSON object";
        return nullptr;
    }
    auto material = std::make_shared<PhysicMaterial>();
    material->name = PathFromUtf8(assetPath).stem().string();
    if (!ReadValue(doc, "bounciness", material->bounciness, error) ||
        !ReadValue(doc, "friction", material->friction, error)) {
        error = "physic material \"" + assetPath + "\": " + error;
        return nullptr;
    }
    return material;
}

}  // namespace

std::shared_ptr<const PhysicMaterial> PhysicMaterial::Load(const std::string& assetPath, std::string* error) {
    static std::map<std::string, std::shared_ptr<const PhysicMaterial>> cache;
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::string reason;
    auto material = Parse(assetPath, reason);
    // A failure is not cached, so the next Load of this path reads the file again.
    if (!material) {
        if (error) *error = reason;
        return nullptr;
    }
    // Entries are never dropped: later changes to the file go unseen while the program runs.
    cache.emplace(assetPath, material);
    return material;
}

void FieldCodec<std::shared_ptr<const PhysicMaterial>>::Read(const Json& j, std::shared_ptr<const PhysicMaterial>& out,
                                                             LoadContext& ctx, const Location& where) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    // On an error out keeps what it held; only a JSON null clears it.
    if (!j.is_string()) return ctx.Error(where, "expected the path of a physic material");
    std::string error;
    auto material = PhysicMaterial::Load(j.get<std::string>(), &error);
    if (!material) return ctx.Error(where, error);
    out = std::move(material);
}

}  // namespace vekt
