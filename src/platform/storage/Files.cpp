#include "platform/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/core/Log.h"

namespace vekt {

std::filesystem::path PathCombine(const std::filesystem::path& a, const std::filesystem::path& b) {
    return a / b;
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in) {
        char buffer[1 << 16];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            text.append(buffer, static_cast<std::size_t>(in.gcount()));
        }
    }
    if (!in.is_open() || in.bad()) {
        Log::Warn("vekt: cannot read %s: %s\n", PathToUtf8(path).c_str(), std::strerror(errno));
        return std::nullopt;
    }
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

}  // namespace vekt
