/*
 * Turns image files below the asset folder into mipmapped, repeating GL textures and keeps one map
 * entry per path string. The first request reads, flips and uploads the image; later ones return
 * the stored name, including 0 for a file that failed. The cache owns the textures and deletes
 * them when destroyed, so its GL context must still be current then.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/PngFile.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt {

TextureCache::~TextureCache() {
    for (auto& [path, id] : textures_) {
        if (id) glDeleteTextures(1, &id);
    }
}

GLuint TextureCache::Get(const std::string& assetPath) {
    // The entry goes in as 0 before the file is read, so a failed path is neither read nor
    // reported again, even if the file appears later.
    auto [it, added] = textures_.try_emplace(assetPath, 0);
    if (!added) return it->second;
    auto image = ReadImageFile(PathCombine(AssetFolder(), PathFromUtf8(assetPath)));
    if (!image) {
        Log::Warn("vekt: cannot read the texture %s\n", assetPath.c_str());
        return 0;
    }
    const int width = image->width;
    const int height = image->height;
    // Image rows run top-down; texture coordinates start at the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> pixels(image->rgba.size());
    // With a height of 3, row 0 goes to row 2 and row 1 stays.
    for (int y = 0; y < height; ++y) {
        std::copy_n(image->rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)), row,
                    pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)));
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    // The new texture stays bound on the active unit after Get returns.
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    it->second = id;
    return id;
}

}  // namespace vekt
