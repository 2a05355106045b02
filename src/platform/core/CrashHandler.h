#pragma once

#include <filesystem>

namespace vekt {

/// Reports a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) before the process dies of it: the
/// signal and a backtrace go to standard error, and to a log file when one is named.
class CrashHandler {
public:
    /// Installs the handler for each fatal signal that has no handler yet (a sanitizer's own stays in place).
    /// logFile, when not empty, is overwritten with the report of a crash.
    static void Install(const std::filesystem::path& logFile = {});
};

}  // namespace vekt
