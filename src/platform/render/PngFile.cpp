#include "platform/render/PngFile.h"

#include <system_error>

#include "platform/storage/Files.h"

// The engine's one copy of the decoder and the encoder.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace vekt {

std::optional<DecodedImage> DecodeImage(std::string_view bytes) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

std::optional<DecodedImage> ReadImageFile(const std::filesystem::path& path) {
    const auto bytes = ReadTextFile(path);
    if (!bytes) return std::nullopt;
    return DecodeImage(*bytes);
}

bool WritePng(const std::filesystem::path& path, int width, int height, const unsigned char* rgbaBottomUp) {
    if (path.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(PathToUtf8(path).c_str(), width, height, 4, rgbaBottomUp, width * 4) != 0;
}

}  // namespace vekt
