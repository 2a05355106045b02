/*
 * Sends printf-style messages through SDL's log to standard error. The public methods pass their
 * arguments to Write, which hands them to SDL under the application category; SDL drops those
 * below the category's priority and calls WriteLine for the rest. WriteLine also receives SDL's
 * own messages once it is installed, which happens at the first call of Write.
 */
#include "platform/core/Log.h"

#include <SDL_log.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace vekt {

namespace {

// The game's lines read as they are written, with no level in front; the debug ones and SDL's own say what they are.
void WriteLine(void*, int category, SDL_LogPriority priority, const char* message) {
    std::size_t length = std::strlen(message);
    while (length > 0 && message[length - 1] == '\n') --length;
    // The precision in %.*s must be an int; it cuts off the trailing newlines without changing
    // SDL's buffer.
    const int shown = static_cast<int>(length);
    if (category != SDL_LOG_CATEGORY_APPLICATION) {
        std::fprintf(stderr, "SDL: %.*s\n", shown, message);
    } else if (priority <= SDL_LOG_PRIORITY_DEBUG) {
        std::fprintf(stderr, "debug: %.*s\n", shown, message);
    } else {
        std::fprintf(stderr, "%.*s\n", shown, message);
    }
}

void Write(SDL_LogPriority priority, const char* format, va_list arguments) {
    // A static initialiser runs once even when several threads log their first message together.
    static const bool installed = [] {
        SDL_LogSetOutputFunction(WriteLine, nullptr);
        return true;
    }();
    (void)installed;
    SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, priority, format, arguments);
}

}  // namespace

// Variadic arguments can only be passed on as a va_list, so each method needs this body. It relies
// on the last named parameter being called format.
#define VEKT_LOG_AT(priority)                  \
    va_list arguments;                         \
    va_start(arguments, format);               \
    Write(priority, format, arguments);        \
    va_end(arguments)

void Log::Debug(const char* format, ...) { VEKT_LOG_AT(SDL_LOG_PRIORITY_DEBUG); }
void Log::Info(const char* format, ...) { VEKT_LOG_AT(SDL_LOG_PRIORITY_INFO); }
void Log::Warn(const char* format, ...) { VEKT_LOG_AT(SDL_LOG_PRIORITY_WARN); }
void Log::Error(const char* format, ...) { VEKT_LOG_AT(SDL_LOG_PRIORITY_ERROR); }

#undef VEKT_LOG_AT

void Log::SetVerbose(bool verbose) {
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, verbose ? SDL_LOG_PRIORITY_DEBUG : SDL_LOG_PRIORITY_INFO);
}

}  // namespace vekt
