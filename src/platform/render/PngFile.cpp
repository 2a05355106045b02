#include "platform/render/PngFile.h"

#include <system_error>

#include "platform/storage/Files.h"

// Private copy of the encoder: other parts of the engine may carry their own.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace vekt {

bool WritePng(const std::filesystem::path& path, int width, int height, const unsigned char* rgbaBottomUp) {
    if (path.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(PathToUtf8(path).c_str(), width, height, 4, rgbaBottomUp, width * 4) != 0;
}

}  // namespace vekt
