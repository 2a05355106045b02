#include "platform/render/PngFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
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
// Its reader state is filled by a callback GCC's optimiser cannot follow in some batches; clang has no such warning.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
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

namespace {

void AppendBytes(void* context, void* data, int size) {
    auto& bytes = *static_cast<std::string*>(context);
    bytes.append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// Writes all of the bytes; false with errno set when the file system refuses any of them.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool WritePng(const std::filesystem::path& path, int width, int height, const unsigned char* rgbaBottomUp) {
    const std::string name = PathToUtf8(path);
    if (path.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    stbi_flip_vertically_on_write(1);
    std::string png;
    if (stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgbaBottomUp, width * 4) == 0) {
        Log::Warn("vekt: cannot encode the picture %s\n", name.c_str());
        return false;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warn("vekt: cannot write the picture %s: %s\n", name.c_str(), std::strerror(errno));
        return false;
    }
    // A full disk shows in a write or only in the close.
    bool written = WriteAll(fd, png);
    int error = written ? 0 : errno;
    struct stat info {};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written) return true;
    // What was written of it is no picture; a device given as the path is left alone.
    if (regular) unlink(path.c_str());
    Log::Warn("vekt: cannot write the picture %s: %s%s\n", name.c_str(), std::strerror(error),
                 regular ? " (the partial file is removed)" : "");
    return false;
}

}  // namespace vekt
