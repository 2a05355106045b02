/*
 * Captures standard error around single Log calls and compares the exact text, so that trailing
 * newlines and the debug prefix count too.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace vekt {
namespace {

// A plain function pointer accepts only lambdas without captures, so a message can use literals
// and globals but no test locals.
std::string Written(void (*write)()) {
    ::testing::internal::CaptureStderr();
    write();
    return ::testing::internal::GetCapturedStderr();
}

TEST(LogTest, EachMessageIsOneLineAsWrittenWithDebugShownOnlyWhenVerbose) {
    EXPECT_EQ(Written([] { Log::Warn("vekt: cannot read %s: %d", "a.json", 2); }), "vekt: cannot read a.json: 2\n");
    EXPECT_EQ(Written([] { Log::Error("vekt: no display\n"); }), "vekt: no display\n");
    EXPECT_EQ(Written([] { Log::Info("vekt: screenshot %s\n\n", "s.png"); }), "vekt: screenshot s.png\n");
    EXPECT_EQ(Written([] { Log::Debug("vekt: frame %d", 3); }), "");
    Log::SetVerbose(true);
    EXPECT_EQ(Written([] { Log::Debug("vekt: frame %d", 3); }), "debug: vekt: frame 3\n");
    // The verbose switch outlives the test, so it has to go back off here.
    Log::SetVerbose(false);
    EXPECT_EQ(Written([] { Log::Debug("vekt: frame %d", 4); }), "");
}

}  // namespace
}  // namespace vekt
