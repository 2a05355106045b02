#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace vekt {

/// Pixels of a decoded picture: RGBA, 8 bits a channel, rows top-down as the file holds them.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

/// Decodes a PNG (or another format the decoder knows) held in memory; nullopt when it cannot.
std::optional<DecodedImage> DecodeImage(std::string_view bytes);
/// Reads and decodes a picture file; nullopt when it is missing or cannot be decoded.
std::optional<DecodedImage> ReadImageFile(const std::filesystem::path& path);

/// Writes RGBA pixels, rows bottom-up as GL reads them, as a PNG file; answers whether it could. A file that could
/// not be written whole is removed, and the reason goes to standard error.
bool WritePng(const std::filesystem::path& path, int width, int height, const unsigned char* rgbaBottomUp);

}  // namespace vekt
