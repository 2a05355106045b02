/*
 * Works out how long a WAV or Ogg Vorbis clip plays from a few header fields. ClipLength picks the
 * reader by the leading signature. WavLength walks the chunks forwards and divides data bytes by
 * bytes per second, while OggLength takes the rate from the front and searches backwards for the
 * final sample count. A failing path returns nothing and writes its reason only when error is not
 * null.
 */
#include "platform/audio/ClipLength.h"

#include <cstdint>
#include <algorithm>

namespace vekt {

namespace {

// Builds the number from its last byte down, so the bytes 44 AC 00 00 give 0xAC44, or 44100. The
// caller must first check that at + size lies within bytes.
std::uint64_t ReadLittle(std::string_view bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::optional<float> WavLength(std::string_view bytes, std::string* error) {
    std::uint64_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = ReadLittle(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            byteRate = ReadLittle(bytes, body + 8, 4);
        } else if (id == "data") {
            if (byteRate == 0) break;
            // A writer that streamed may leave the size too large; the bytes present are what plays.
            const std::uint64_t present = std::min<std::uint64_t>(size, bytes.size() - body);
            return static_cast<float>(static_cast<double>(present) / static_cast<double>(byteRate));
        }
        // Chunks are padded to an even length that size leaves out, so a 5-byte chunk moves at on
        // by 8 + 5 + 1 = 14.
        at = body + static_cast<std::size_t>(size) + (size & 1u);
    }
    if (error) *error = "a WAV file without format and data";
    return std::nullopt;
}

constexpr std::size_t kPageHeader = 27;

std::optional<float> OggLength(std::string_view bytes, std::string* error) {
    const auto fail = [error](const char* why) -> std::optional<float> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() < kPageHeader) return fail("a damaged Ogg file");
    // Byte 26 counts the entries of the segment table that follows the fixed header; with one
    // entry the packet starts at 28 and its rate at 40.
    const std::size_t firstPacket = kPageHeader + static_cast<unsigned char>(bytes[26]);
    if (bytes.size() < firstPacket + 16 || bytes.substr(firstPacket, 7) != std::string_view("\x01vorbis", 7)) {
        return fail("an Ogg file that is not Vorbis");
    }
    const std::uint64_t rate = ReadLittle(bytes, firstPacket + 12, 4);
    if (rate == 0) return fail("a Vorbis stream without a sample rate");
    // The last page on which a packet ends carries the number of samples up to its end.
    for (std::size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
        if (bytes.compare(at, 4, "OggS") != 0 || bytes[at + 4] != 0) continue;
        const std::uint64_t granule = ReadLittle(bytes, at + 6, 8);
        // All bits set means that no packet ends on this page, so an earlier one must supply the
        // count.
        if (granule == ~std::uint64_t{0}) continue;
        return static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
    }
    return fail("an Ogg file without a complete page");
}

}  // namespace

std::optional<float> ClipLength(std::string_view bytes, std::string* error) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") {
        return WavLength(bytes, error);
    }
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") return OggLength(bytes, error);
    if (error) *error = "neither a WAV nor an Ogg file";
    return std::nullopt;
}

}  // namespace vekt
