#pragma once

#include <epoxy/gl.h>

#include <map>
#include <string>

namespace vekt {

/// GL textures of PNG files below the asset folder, loaded on first use and kept while the context lives.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture for the path; 0 (with one line on stderr, once) when it cannot be read.
    GLuint Get(const std::string& assetPath);

private:
    std::map<std::string, GLuint> textures_;
};

}  // namespace vekt
