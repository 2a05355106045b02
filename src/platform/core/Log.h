#pragma once

namespace vekt {

/// The one way the engine and the game write messages: one line each on standard error, through SDL's log.
/// Debug lines show only once the application category is raised to debug (`vekt --verbose`).
class Log {
  public:
    /// printf-style; a trailing newline in the message is dropped, as each message is a line of its own.
    static void Debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void Info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void Warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
    /// Shows the debug level too, or hides it again.
    static void SetVerbose(bool verbose);
};

}  // namespace vekt
