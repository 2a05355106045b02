/*
 * Runs the autoplay program as a separate process for one level, then examines the two things it
 * leaves behind: the log, for the simulated seconds played, and the WAV file, for its header,
 * length and loudness. The checks go in that order because the sample arithmetic relies on the
 * header fields having been confirmed first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Goes from the last byte to the first, so the result does not depend on the host's byte order: 44
// AC 00 00 gives 0xAC44, or 44100. The cast keeps bytes above 127 from being sign-extended. The
// caller must make sure that the bytes exist.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A level of vekt-autoplay as it ships, recorded: the file is the device's float stereo, as long as the play,
// sounding all through and never at full scale.
TEST(AutoplayAudioTest, ALevelIsRecordedAsHeardWithHeadroom) {
    TempFolder folder;
    const auto wav = folder / "heard.wav";
    const auto log = folder / "log.txt";
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen \"") + VEKT_AUTOPLAY +
                                "\" --games 1 --max-levels 1 --seed 1 --audio \"" + wav.string() + "\" > \"" +
                                log.string() + "\" 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::smatch seconds;
    const std::string lines = ReadAll(log);
    ASSERT_TRUE(std::regex_search(lines, seconds, std::regex("\"sim_seconds\":([0-9.]+)"))) << lines;
    const double played = std::stod(seconds[1]);

    const std::string bytes = ReadAll(wav);
    // The header takes 12 bytes for RIFF, 8 + 18 for the format chunk and 8 for the data chunk's
    // name and size: 46 in all. More than that also makes the fixed offsets below valid to read.
    ASSERT_GT(bytes.size(), 46u);
    ASSERT_EQ(bytes.substr(0, 4), "RIFF");
    ASSERT_EQ(bytes.substr(38, 4), "data") << "an 18-byte format chunk";
    EXPECT_EQ(Little(bytes, 20, 2), 3u) << "float samples";
    EXPECT_EQ(Little(bytes, 22, 2), 2u);
    EXPECT_EQ(Little(bytes, 24, 4), 44100u);
    EXPECT_EQ(Little(bytes, 34, 2), 32u);
    const std::uint32_t dataBytes = Little(bytes, 42, 4);
    ASSERT_EQ(dataBytes, bytes.size() - 46);

    std::vector<float> samples(dataBytes / 4);
    std::memcpy(samples.data(), bytes.data() + 46, samples.size() * 4);
    // One second of interleaved stereo. The integer division below drops a started second, which
    // the tolerance of 1.0 allows for.
    const std::size_t second = 2 * 44100;
    EXPECT_NEAR(static_cast<double>(samples.size() / second), played, 1.0);

    float peak = 0.0f;
    int silentSeconds = 0;
    // Whole seconds are measured; a shorter rest at the end is left out of both the peak and the
    // silence count.
    for (std::size_t at = 0; at + second <= samples.size(); at += second) {
        double energy = 0.0;
        for (std::size_t i = at; i < at + second; ++i) {
            peak = std::max(peak, std::fabs(samples[i]));
            energy += static_cast<double>(samples[i]) * samples[i];
        }
        if (std::sqrt(energy / second) < 0.01) ++silentSeconds;  // -40 dBFS
    }
    EXPECT_LT(peak, 0.9f) << "headroom below full scale";
    EXPECT_GT(peak, 0.1f);
    EXPECT_EQ(silentSeconds, 0) << "music plays between the effects";
}

}  // namespace
}  // namespace vekt
