/*
 * Installs the crash handler before GoogleTest starts, then runs the tests.
 */
#include <gtest/gtest.h>

#include "platform/core/CrashHandler.h"

int main(int argc, char** argv) {
    vekt::CrashHandler::Install();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
