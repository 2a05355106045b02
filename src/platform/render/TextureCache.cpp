#include "platform/render/TextureCache.h"

#include <cstdio>

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

// Private copy of the decoder: other parts of the engine may carry their own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace vekt {

TextureCache::~TextureCache() {
    for (auto& [path, id] : textures_) {
        if (id) glDeleteTextures(1, &id);
    }
}

GLuint TextureCache::Get(const std::string& assetPath) {
    auto [it, added] = textures_.try_emplace(assetPath, 0);
    if (!added) return it->second;
    const auto bytes = ReadTextFile(PathCombine(AssetFolder(), PathFromUtf8(assetPath)));
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = nullptr;
    if (bytes) {
        // Image rows run top-down; texture coordinates start at the bottom.
        stbi_set_flip_vertically_on_load(1);
        pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()), static_cast<int>(bytes->size()),
                                       &width, &height, &channels, 4);
    }
    if (!pixels) {
        std::fprintf(stderr, "vekt: cannot read the texture %s\n", assetPath.c_str());
        return 0;
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    stbi_image_free(pixels);
    it->second = id;
    return id;
}

}  // namespace vekt
