#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vekt {

/// Joins two paths with the platform's separator; an absolute b replaces a.
std::filesystem::path PathCombine(const std::filesystem::path& a, const std::filesystem::path& b);

/// True when a regular file (or a link to one) is at the path.
bool FileExists(const std::filesystem::path& path);

/// The whole file as UTF-8 bytes, without a leading byte-order mark; nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

/// Writes the bytes to a temporary file beside path, syncs it and renames it over path, so the file holds either
/// what it held before or all of bytes, whatever happens meanwhile. Says why on the log when it cannot.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// A path from UTF-8 text, whatever the platform's native encoding.
std::filesystem::path PathFromUtf8(std::string_view utf8);

/// The path as UTF-8 text, whatever the platform's native encoding.
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace vekt
