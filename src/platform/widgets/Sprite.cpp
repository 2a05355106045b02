#include "platform/widgets/Sprite.h"

#include <cstdio>
#include <map>

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

// Kept private to this file so it cannot clash with another part of the program that builds stb_image.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace vekt {

namespace {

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
        int w = 0;
        int h = 0;
        int channels = 0;
        unsigned char* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                                    static_cast<int>(bytes->size()), &w, &h, &channels, 4);
        if (!data) {
            fault = "sprite \"" + assetPath + "\" is not a readable PNG";
        } else {
            sprite = std::make_shared<Sprite>();
            sprite->name = assetPath;
            sprite->width = w;
            sprite->height = h;
            sprite->pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
            stbi_image_free(data);
        }
    }
    if (!sprite) {
        if (error) {
            *error = fault;
        } else {
            std::fprintf(stderr, "vekt: %s\n", fault.c_str());
        }
        return nullptr;
    }
    cache[assetPath] = sprite;
    return sprite;
}

void FieldCodec<std::shared_ptr<const Sprite>>::Read(const Json& j, std::shared_ptr<const Sprite>& out,
                                                     LoadContext& ctx, const std::string& where) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) return ctx.Error(where, "expected the path of a sprite");
    std::string error;
    auto sprite = Sprite::Load(j.get<std::string>(), &error);
    if (!sprite) return ctx.Error(where, error);
    out = std::move(sprite);
}

}  // namespace vekt
