/*
 * Feeds generated stereo tones through the limiter in place and compares the samples and the gain
 * afterwards. Quiet sound must come out bit for bit the same, loud sound must be held just under
 * the ceiling, and the same limiter must then let its gain climb back during quiet sound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/OutputLimiter.h"

namespace vekt {
namespace {

constexpr int kRate = 44100;

// Gives interleaved left and right samples, the right one inverted, so half a second is 22050
// frames or 44100 floats. Process takes the count of frames, hence the halved sizes in the tests.
std::vector<float> Tone(float amplitude, float seconds) {
    std::vector<float> frames(static_cast<std::size_t>(seconds * kRate) * 2);
    for (std::size_t f = 0; f < frames.size() / 2; ++f) {
        const float s = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * f / kRate));
        frames[2 * f] = s;
        frames[2 * f + 1] = -s;
    }
    return frames;
}

float Peak(const std::vector<float>& frames) {
    float peak = 0.0f;
    for (float s : frames) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(OutputLimiterTest, QuietSoundPassesUntouched) {
    OutputLimiter limiter(kRate);
    const auto original = Tone(0.5f, 0.2f);
    auto limited = original;
    limiter.Process(limited.data(), static_cast<int>(limited.size() / 2), 2);
    EXPECT_EQ(limited, original);
}

TEST(OutputLimiterTest, LoudSoundStaysUnderTheCeilingThenTheGainRecovers) {
    OutputLimiter limiter(kRate);
    auto loud = Tone(8.0f, 0.3f);
    limiter.Process(loud.data(), static_cast<int>(loud.size() / 2), 2);
    EXPECT_LE(Peak(loud), OutputLimiter::kCeiling);
    EXPECT_GT(Peak(loud), 0.8f * OutputLimiter::kCeiling) << "brought down to the ceiling, not below it";

    // Uses the limiter that has just been pushed down, because the recovery depends on the gain it
    // carries from one call to the next.
    auto after = Tone(0.5f, 4 * OutputLimiter::kReleaseSeconds);
    limiter.Process(after.data(), static_cast<int>(after.size() / 2), 2);
    EXPECT_GT(limiter.Gain(), 0.95f);
}

}  // namespace
}  // namespace vekt
