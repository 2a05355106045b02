/*
 * Loads sprites from image files below the asset folder and shares each one between all who ask
 * for the same path. The field reader for scene data goes through the same Load, so sprites named
 * in data and in code come from one cache.
 */
#include "platform/widgets/Sprite.h"

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/render/PngFile.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt {

namespace {

// The cache owns a share of each sprite and drops none, so a loaded sprite stays in memory until
// the program ends. The key is the path as given, so two spellings of one path load twice.
std::map<std::string, std::shared_ptr<const Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Sprite>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::Load(const std::string& assetPath, std::string* error) {
    auto& cache = Cache();
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::string fault;
    const auto path = PathCombine(AssetFolder(), PathFromUtf8(assetPath));
    auto bytes = FileExists(path) ? ReadTextFile(path) : std::nullopt;
    std::shared_ptr<Sprite> sprite;
    if (!bytes) {
        fault = "no sprite \"" + assetPath + "\"";
    } else {
        auto image = DecodeImage(*bytes);
        if (!image) {
            fault = "sprite \"" + assetPath + "\" is not a readable PNG";
        } else {
            sprite = std::make_shared<Sprite>();
            sprite->name = assetPath;
            sprite->width = image->width;
            sprite->height = image->height;
            sprite->pixels = std::move(image->rgba);
        }
    }
    // Failures are not cached, so a later call tries the file again.
    if (!sprite) {
        if (error) {
            *error = fault;
        } else {
            Log::Warn("vekt: %s\n", fault.c_str());
        }
        return nullptr;
    }
    cache[assetPath] = sprite;
    return sprite;
}

// Null clears the field, but a wrong type or a failed load reports an error and leaves the old
// value in place.
void FieldCodec<std::shared_ptr<const Sprite>>::Read(const Json& j, std::shared_ptr<const Sprite>& out,
                                                     LoadContext& ctx, const Location& where) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) return ctx.Error(where, "expected the path of a sprite");
    // Passing a string makes Load hand back the fault instead of logging it, so it is reported
    // here with its location.
    std::string error;
    auto sprite = Sprite::Load(j.get<std::string>(), &error);
    if (!sprite) return ctx.Error(where, error);
    out = std::move(sprite);
}

}  // namespace vekt
