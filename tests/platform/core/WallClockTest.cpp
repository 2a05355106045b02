/*
 * Checks how WallClock turns time points into text, using fixed instants so the expected strings
 * are exact. The result depends on the process-wide TZ variable, so the fixture sets it before
 * each test and restores it after. Only the last test reads the real clock, and it checks just the
 * shape of the text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/core/WallClock.h"

namespace vekt {
namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

// 2021-03-04 05:06:07 UTC.
constexpr long long kSample = 1614834367;

/// Pins the local time zone for the test and puts the old one back afterwards.
class CoreWallClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Copied into a string, because the pointer from getenv may no longer hold once setenv
        // changes the variable.
        if (const char* tz = std::getenv("TZ")) saved = tz;
        UseZone("UTC");
    }
    void TearDown() override {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            // An unset TZ means the system's own zone, which an empty value does not, so the
            // variable is removed again.
            unsetenv("TZ");
        }
        tzset();
    }
    static void UseZone(const char* tz) {
        setenv("TZ", tz, 1);
        // The C library caches the zone; tzset makes it read TZ anew.
        tzset();
    }
    static WallClock::TimePoint At(long long epochSeconds, long long nanos = 0) {
        return WallClock::TimePoint(std::chrono::duration_cast<WallClock::TimePoint::duration>(
            seconds(epochSeconds) + nanoseconds(nanos)));
    }

    std::optional<std::string> saved;
};

TEST_F(CoreWallClockTest, FormatsPatterns) {
    const auto t = At(kSample, 123'456'789);
    // Fractions are cut, not rounded, a run of three M is copied as text, and an unclosed quote
    // runs to the end.
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"yyyy/MM/dd - HH:mm:ss", "2021/03/04 - 05:06:07"},
        {"yy-M-d H:m:s", "21-3-4 5:6:7"},
        {"hh:mm tt", "05:06 AM"},
        {"ss.fff", "07.123"},
        {"fffffff", "1234567"},
        {"'at' HH \"h\" \\y", "at 05 h y"},
        {"dd MMM yyyy", "04 MMM 2021"},
        {"'open", "open"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WallClock::FormatDateTime(t, c.pattern), c.expected) << c.pattern;
}

TEST_F(CoreWallClockTest, UsesLocalTime) {
    // POSIX zone strings count westward, so "JST-9" is nine hours ahead of UTC and 05:06 becomes
    // 14:06.
    UseZone("JST-9");
    EXPECT_EQ(WallClock::FormatDateTime(At(kSample), "yyyy/MM/dd - HH:mm:ss"), "2021/03/04 - 14:06:07");
    EXPECT_EQ(WallClock::FormatDateTime(At(kSample + 12 * 3600), "HH hh tt"), "02 02 AM");
}

TEST_F(CoreWallClockTest, TimesBeforeTheEpochFloorToTheirSecond) {
    // Half a second before the epoch belongs to second -1 with fraction .500; truncating toward
    // zero would show 1970.
    EXPECT_EQ(WallClock::FormatDateTime(At(0, -500'000'000), "yyyy/MM/dd - HH:mm:ss.fff"),
              "1969/12/31 - 23:59:59.500");
}

TEST_F(CoreWallClockTest, NowTextHasTheDisplayPattern) {
    EXPECT_THAT(WallClock::NowText(),
                ::testing::MatchesRegex("[0-9]{4}/[0-9]{2}/[0-9]{2} - [0-9]{2}:[0-9]{2}:[0-9]{2}"));
}

}  // namespace
}  // namespace vekt
