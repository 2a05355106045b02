/*
 * Folds each template's path and file text into one 64-bit FNV-1a hash, written as lowercase hex
 * without leading zeros.
 */
#include "game_flow/LevelSetHash.h"

#include <charconv>
#include <cstdint>

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt {

std::string LevelSetHash(const std::vector<Prefab>& templates) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::string_view bytes) {
        for (const char c : bytes) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        // The closing 0xff marks where a string ends, so "ab","c" and "a","bc" feed different
        // bytes.
        hash ^= 0xff;
        hash *= 1099511628211ull;
    };
    for (const Prefab& level : templates) {
        mix(level.Path());
        // A file that cannot be read counts as empty text.
        mix(ReadTextFile(AssetFolder() / PathFromUtf8(level.Path())).value_or(""));
    }
    char text[17];
    return std::string(text, std::to_chars(text, text + sizeof text, hash, 16).ptr);
}

}  // namespace vekt
