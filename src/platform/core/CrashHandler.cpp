#include "platform/core/CrashHandler.h"

#include <errno.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>

namespace vekt {

namespace {

// Everything the handler needs is set up before a crash: it may only call async-signal-safe functions.
constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxFrames = 64;
char g_logFile[4096];
// A stack overflow leaves no room on the thread's own stack to report it.
alignas(16) char g_alternateStack[64 * 1024];

void Write(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = write(fd, text, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV (invalid memory access)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGFPE: return "SIGFPE (arithmetic fault)";
        case SIGILL: return "SIGILL (illegal instruction)";
        case SIGABRT: return "SIGABRT (aborted)";
        default: return "unknown signal";
    }
}

void Report(int fd, int signal, void* const* frames, int frameCount) {
    Write(fd, program_invocation_short_name);
    Write(fd, ": fatal signal ");
    Write(fd, SignalName(signal));
    Write(fd, ", backtrace:\n");
    backtrace_symbols_fd(frames, frameCount, fd);
}

void OnFatalSignal(int signal) {
    const int savedErrno = errno;
    void* frames[kMaxFrames];
    const int frameCount = backtrace(frames, kMaxFrames);
    Report(STDERR_FILENO, signal, frames, frameCount);
    if (g_logFile[0] != '\0') {
        const int fd = open(g_logFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            Report(fd, signal, frames, frameCount);
            close(fd);
        }
    }
    errno = savedErrno;
    // The handler was reset on entry, so this ends the process as the signal would have.
    raise(signal);
}

}  // namespace

void CrashHandler::Install(const std::filesystem::path& logFile) {
    const std::string log = logFile.string();
    if (log.size() < sizeof g_logFile) {
        std::memcpy(g_logFile, log.c_str(), log.size() + 1);
    } else {
        g_logFile[0] = '\0';
    }
    // The first backtrace loads the unwinder, which allocates: done here rather than in the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);

    stack_t stack{};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof g_alternateStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        const bool ours = current.sa_handler == OnFatalSignal;
        if (current.sa_handler != SIG_DFL && !ours) continue;
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace vekt
