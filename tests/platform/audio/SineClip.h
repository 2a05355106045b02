/*
 * Builds a WAV file by hand, header first and then samples, so that audio tests need no stored
 * sound. Numbers go out in the host's byte order, which must be little-endian to match the format.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

namespace vekt {

/// Writes a 16-bit stereo WAV of a 440 Hz tone at half of full scale.
inline void WriteSineWav(const std::filesystem::path& file, double seconds, int rate = 44100) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    // A frame is two 16-bit samples, so 1.5 s at 44100 Hz is 66150 frames and 264600 bytes.
    const std::uint32_t dataBytes = frames * 4;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data header,
    // plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t f = 0; f < frames; ++f) {
        const auto s = static_cast<std::int16_t>(16000.0 * std::sin(2.0 * std::numbers::pi * 440.0 * f / rate));
        u16(static_cast<std::uint16_t>(s));
        u16(static_cast<std::uint16_t>(s));
    }
}

}  // namespace vekt
