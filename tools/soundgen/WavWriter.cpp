/*
 * Builds a complete WAV image in memory, a 44-byte header followed by the interleaved samples, and
 * then hands it to the file in one write. The header can go first because its sizes follow from
 * the frame and channel counts alone.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

namespace vekt::soundgen {

namespace {

// Emits the lowest byte first by shifting, so the host's byte order does not matter: 0x1234 in 2
// bytes becomes 34 12.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WavWriter::Write(const std::filesystem::path& path, const AudioBuffer& audio) {
    const std::uint32_t channels = static_cast<std::uint32_t>(audio.Channels());
    const std::uint32_t blockAlign = channels * 2;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(audio.Frames()) * blockAlign;

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out the 8 bytes up to and including itself, hence 36 and not 44.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);  // PCM
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, kSampleRate, 4);
    PutLittleEndian(bytes, kSampleRate * blockAlign, 4);
    PutLittleEndian(bytes, blockAlign, 2);
    PutLittleEndian(bytes, 16, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    for (std::size_t f = 0; f < audio.Frames(); ++f) {
        for (int c = 0; c < audio.Channels(); ++c) {
            const float clamped = std::clamp(audio.At(f, c), -1.0f, 1.0f);
            // The clamp keeps the product within ±32767, so the cast cannot overflow; 0.5 gives
            // 16384.
            const auto sample = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
            PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
        }
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so it is caught here too.
    if (!file) {
        std::cerr << "vekt-soundgen: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

}  // namespace vekt::soundgen
