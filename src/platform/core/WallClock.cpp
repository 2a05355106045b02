/*
 * Turns a system-clock time into local text. FormatDateTime splits the time into whole seconds,
 * which localtime_r breaks into calendar fields, and a nanosecond rest for the fraction. It then
 * walks the pattern once, taking each run of equal characters as one field whose length sets the
 * width, with quotes and backslashes handled apart from runs.
 */
#include "platform/core/WallClock.h"

#include <cstdio>
#include <ctime>

#include "platform/core/Log.h"

namespace vekt {

namespace {

constexpr int kMaxFractionDigits = 7;

// The width counts digits only and the sign goes in front, so -5 at width 3 becomes "-005"; longer
// numbers are not cut.
void AppendPadded(std::string& out, long long value, size_t width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    if (value < 0) out += '-';
    out += digits;
}

}  // namespace

WallClock::TimePoint WallClock::Now() { return std::chrono::system_clock::now(); }

std::string WallClock::FormatDateTime(TimePoint t, std::string_view pattern) {
    // Floor, not truncation, keeps the rest non-negative before 1970: -0.25 s becomes second -1
    // plus 750,000,000 ns.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(t);
    const auto since = static_cast<std::time_t>(seconds.time_since_epoch().count());
    std::tm tm{};
    if (localtime_r(&since, &tm) == nullptr) {
        Log::Warn("vekt: time %lld s is outside the local calendar\n",
                     static_cast<long long>(since));
        return {};
    }
    const long long nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(t - seconds).count();
    const long long year = tm.tm_year + 1900LL;

    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const size_t two = run < 2 ? run : 2;
        bool known = true;
        switch (c) {
            case 'y':
                // For 2024, "y" and "yy" give 24, "yyyy" gives 2024 and "yyyyy" gives 02024.
                AppendPadded(out, run <= 2 ? year % 100 : year, run);
                break;
            case 'M':
                known = run <= 2;
                if (known) AppendPadded(out, tm.tm_mon + 1, run);
                break;
            case 'd':
                known = run <= 2;
                if (known) AppendPadded(out, tm.tm_mday, run);
                break;
            case 'H':
                AppendPadded(out, tm.tm_hour, two);
                break;
            case 'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                AppendPadded(out, tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12, two);
                break;
            case 'm':
                AppendPadded(out, tm.tm_min, two);
                break;
            case 's':
                AppendPadded(out, tm.tm_sec, two);
                break;
            case 'f':
                known = run <= kMaxFractionDigits;
                if (known) {
                    long long fraction = nanos;
                    // Drops 9 - run digits without rounding: 5,000,000 ns with "fff" is divided
                    // six times to 5, then padded to "005".
                    for (size_t k = run; k < 9; ++k) fraction /= 10;
                    AppendPadded(out, fraction, run);
                }
                break;
            case 't':
                out += tm.tm_hour < 12 ? (run == 1 ? "A" : "AM") : (run == 1 ? "P" : "PM");
                break;
            case '\'':
            case '"': {
                // Works from the first quote, not the run, so '' is an empty quoted text. Without
                // a closing quote the rest of the pattern is copied.
                const size_t close = pattern.find(c, i + 1);
                const size_t end = close == std::string_view::npos ? pattern.size() : close;
                out.append(pattern.substr(i + 1, end - i - 1));
                i = close == std::string_view::npos ? pattern.size() : close + 1;
                continue;
            }
            case '\\':
                if (i + 1 < pattern.size()) out += pattern[i + 1];
                // A lone backslash at the end adds nothing, and stepping past the end just stops
                // the loop.
                i += 2;
                continue;
            default:
                known = false;
                break;
        }
        if (!known) out.append(run, c);
        i += run;
    }
    return out;
}

std::string WallClock::NowText() { return FormatDateTime(Now(), "yyyy/MM/dd - HH:mm:ss"); }

}  // namespace vekt
