/*
 * Crashes child processes on purpose and checks the report the crash handler leaves and the signal
 * that ends them. Each death test installs the handler in the child and then runs a probe; the
 * parent matches the child's standard error or reads its log file.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/CrashHandler.h"
#include "platform/storage/TempFolder.h"

// Outside an anonymous namespace, so that the backtrace can name them.
namespace vekt::crash_probe {

[[gnu::noinline]] void WriteThroughNull() {
    // Volatile on both the pointer and its target keeps the compiler from seeing the null and
    // dropping or replacing the write.
    volatile int* volatile target = nullptr;
    *target = 1;
}

// Read afresh at each call, so the compiler cannot work out the recursion's depth. At a kilobyte
// or more a frame, the stack runs out long before 2^30 calls.
volatile int g_depthLimit = 1 << 30;

[[gnu::noinline]] int OverflowStack(int depth) {
    volatile char pad[1024];
    pad[0] = static_cast<char>(depth);
    if (depth >= g_depthLimit) return pad[0];
    // Adding after the call keeps it from being a tail call, which could become a loop that uses
    // no stack.
    return OverflowStack(depth + 1) + pad[0];
}

}  // namespace vekt::crash_probe

namespace vekt {
namespace {

// A sanitizer's handler may hold the signals already; the child drops it so the handler under test is the one.
void InstallInChild(const std::filesystem::path& log = {}) {
    for (const int fatal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) signal(fatal, SIG_DFL);
    CrashHandler::Install(log);
}

TEST(CrashHandlerTest, AnInvalidWriteIsReportedWithItsFunctionAndKillsWithTheSameSignal) {
    EXPECT_EXIT((InstallInChild(), crash_probe::WriteThroughNull()), testing::KilledBySignal(SIGSEGV),
                "fatal signal SIGSEGV.*backtrace:.*WriteThroughNull");
}

TEST(CrashHandlerTest, AStackOverflowIsReportedFromTheSpareStack) {
    // With the ordinary stack used up, a handler running on it would fault again before it could
    // print.
    EXPECT_EXIT((InstallInChild(), crash_probe::OverflowStack(0)), testing::KilledBySignal(SIGSEGV),
                "fatal signal SIGSEGV.*OverflowStack");
}

TEST(CrashHandlerTest, AnAbortIsReportedAndEndsTheProcessAsAnAbort) {
    EXPECT_EXIT((InstallInChild(), std::abort()), testing::KilledBySignal(SIGABRT), "fatal signal SIGABRT");
}

TEST(CrashHandlerTest, TheReportIsAlsoWrittenToTheLogFile) {
    TempFolder folder;
    const auto log = folder / "crash.log";
    EXPECT_EXIT((InstallInChild(log), crash_probe::WriteThroughNull()), testing::KilledBySignal(SIGSEGV), "");
    // The child is dead by now, so the parent reads what reached the disk before the signal ended
    // it.
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("fatal signal SIGSEGV"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("WriteThroughNull"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace vekt
