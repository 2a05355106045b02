/*
 * Reads materials from JSON assets and shares one constant copy of each by path. Load looks in the
 * cache, then reads and parses the file, and stores only a success; the field codec at the end
 * lets a scene field name a material by its path and passes a load fault on to the scene's own
 * errors.
 */
#include "platform/render/Material.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt {

namespace {

// Holds owning pointers, so a loaded material stays alive until the program ends. Keys are
// compared as written, so two spellings of one path load two copies.
std::map<std::string, std::shared_ptr<const Material>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Material>> cache;
    return cache;
}

// Reads the file's settings through the scene codecs, so a material fault reads like a scene fault.
std::shared_ptr<const Material> Parse(const std::string& assetPath, const Json& doc, std::vector<LoadError>& errors) {
    LoadContext ctx(assetPath, errors);
    const Location top;
    if (!doc.is_object()) {
        ctx.Error(top, "a material is an object");
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    material->name = std::filesystem::path(assetPath).stem().string();
    // Keys the file leaves out keep the defaults of Material. The loop goes on after a fault, so
    // one pass gathers the faults of all keys.
    for (const auto& [key, value] : doc.items()) {
        const Location where = top / key;
        if (key == "color") {
            FieldCodec<Color>::Read(value, material->color, ctx, where);
        } else if (key == "roughness") {
            FieldCodec<float>::Read(value, material->roughness, ctx, where);
        } else if (key == "metallic") {
            FieldCodec<float>::Read(value, material->metallic, ctx, where);
        } else if (key == "emission") {
            FieldCodec<Color>::Read(value, material->emission, ctx, where);
        } else if (key == "texture") {
            FieldCodec<std::string>::Read(value, material->texture, ctx, where);
            // The path is relative to the asset folder; an empty one skips the check.
            if (!material->texture.empty() && !FileExists(PathCombine(AssetFolder(), material->texture))) {
                ctx.Error(where, "no texture \"" + material->texture + "\"");
            }
        } else if (key == "pattern") {
            std::string pattern;
            FieldCodec<std::string>::Read(value, pattern, ctx, where);
            // An empty pattern is accepted and means no tiles.
            if (pattern != "tiles" && !pattern.empty()) ctx.Error(where, "no pattern \"" + pattern + "\"");
            material->tiled = pattern == "tiles";
        } else if (key == "tileSize") {
            FieldCodec<float>::Read(value, material->tileSize, ctx, where);
            // The negated test also refuses NaN, which a plain "<= 0" would let through.
            if (!(material->tileSize > 0.0f)) ctx.Error(where, "a tile is larger than nothing");
        } else {
            ctx.Error(where, "unknown key");
        }
    }
    // One fault rejects the whole material, so a half-read one is not handed out.
    if (ctx.HasErrors()) return nullptr;
    return material;
}

}  // namespace

std::shared_ptr<const Material> Material::Load(const std::string& assetPath, std::string* error) {
    auto& cache = Cache();
    // A hit returns before error is touched, so callers judge by the returned pointer and not by
    // the text.
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::vector<LoadError> errors;
    Json doc;
    std::shared_ptr<const Material> material;
    if (ReadAssetJson(assetPath, doc, errors)) material = Parse(assetPath, doc, errors);
    if (!material) {
        // Only the first fault is reported: to the caller if it passed a string, otherwise to the
        // log.
        if (error) {
            *error = errors.front().ToString();
        } else {
            Log::Warn("vekt: material %s\n", errors.front().ToString().c_str());
        }
        return nullptr;
    }
    // Failures return before this, so a file that has been mended loads at the next request.
    cache[assetPath] = material;
    return material;
}

void FieldCodec<std::shared_ptr<const Material>>::Read(const Json& j, std::shared_ptr<const Material>& out,
                                                       LoadContext& ctx, const Location& where) {
    // An explicit null clears the field, whereas a fault below leaves out as it was.
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) return ctx.Error(where, "expected the path of a material");
    std::string error;
    // Passing error keeps Load from logging, so the fault is reported once, at the place in the
    // scene that names the material.
    auto material = Material::Load(j.get<std::string>(), &error);
    if (!material) return ctx.Error(where, error);
    out = std::move(material);
}

}  // namespace vekt
