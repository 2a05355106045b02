/*
 * Reads and writes whole files for the storage code and converts paths to and from UTF-8. Reading
 * gathers the bytes in blocks; writing goes through a temporary file that replaces the target only
 * once its contents are synced. Failures are logged and returned, with paths put through
 * PathToUtf8 for the message.
 */
#include "platform/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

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
        // The last, short block makes read() fail yet still leaves bytes to append: 70000 bytes
        // arrive as 65536, then 4464, and a count of 0 ends the loop.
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

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // Being in the target's own folder keeps the rename within one directory; the process id keeps
    // two processes off each other's temporary file.
    const std::filesystem::path temporary = path.string() + ".tmp" + std::to_string(getpid());
    const auto fail = [&](const char* step) {
        Log::Warn("vekt: cannot %s %s: %s\n", step, PathToUtf8(temporary).c_str(), std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    };
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("create");
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        // A signal arrived before anything was written, so the same range is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(fd);
            return fail("write");
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file.
    if (fsync(fd) != 0) {
        close(fd);
        return fail("sync");
    }
    if (close(fd) != 0) return fail("close");
    if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail("rename");
    // The rename itself lasts once the folder is synced.
    if (const int folder = open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
        folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

}  // namespace vekt
