#pragma once

#include <filesystem>

namespace vekt {

/// Writes RGBA pixels, rows bottom-up as GL reads them, as a PNG file; answers whether it could.
bool WritePng(const std::filesystem::path& path, int width, int height, const unsigned char* rgbaBottomUp);

}  // namespace vekt
