#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace vekt {

/// Local wall-clock date and time.
class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    /// Local time in a pattern of yyyy/yy, MM/M, dd/d, HH/H, hh/h, mm/m, ss/s, f to fffffff and tt/t;
    /// other characters, 'quoted' or "quoted" text and \-escaped characters are copied. A run the pattern
    /// language does not know (MMM, dddd) is copied as it stands.
    static std::string FormatDateTime(TimePoint t, std::string_view pattern);
    /// The current local time as "yyyy/MM/dd - HH:mm:ss".
    static std::string NowText();
};

}  // namespace vekt
