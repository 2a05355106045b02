/*
 * Runs an Application in the child process of a GoogleTest death test and checks its exit code,
 * its stderr and what it left in the store. Each child function sets an alarm first, lets the
 * application go out of scope and only then exits with the code that Run returned.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/QuitSignals.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

// A hang ends the child with this signal instead of holding up the run.
constexpr unsigned kHangSeconds = 60;

class ApplicationQuitSignalTest : public testing::TestWithParam<int> {};

// The handlers are installed before the thread that sends the signal exists. The inner block
// matters because std::exit does not unwind the stack: without it the Application's destructor
// would not run before the process ends.
[[noreturn]] void RunUntilSignalled(const std::filesystem::path& store, int signal) {
    alarm(kHangSeconds);
    QuitSignals::Install();
    int code = 0;
    {
        ApplicationOptions options;
        options.preferenceFile = store;
        Application app(options);
        PreferenceStore::Current().SetInt("Kept", 42);
        // The delay gives the main thread time to get into Run, which blocks it, so the signal has
        // to come from a second thread.
        std::thread([signal] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            kill(getpid(), signal);
        }).detach();
        code = app.Run();
    }
    std::exit(code);
}

TEST_P(ApplicationQuitSignalTest, TheLoopEndsAfterItsFrameAndTheStoreKeepsItsValues) {
    TempFolder folder;
    const auto store = folder / "prefs.sqlite3";
    EXPECT_EXIT(RunUntilSignalled(store, GetParam()), testing::ExitedWithCode(0), "");
    // The value was set in the child's memory, so the parent can only read 42 if it reached the
    // file.
    EXPECT_EQ(PreferenceStore(store).GetInt("Kept"), 42);
}

INSTANTIATE_TEST_SUITE_P(App, ApplicationQuitSignalTest, testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "SIGTERM" : "SIGINT"; });

[[noreturn]] void RunWithoutOpenGl(const std::filesystem::path& store) {
    alarm(kHangSeconds);
    // The offscreen driver's GL comes through EGL; without its library no context can be made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so.1", 1);
    int code = 0;
    {
        ApplicationOptions options;
        options.headless = false;
        options.openWindow = true;
        options.preferenceFile = store;
        Application app(options);
        code = app.Run();
    }
    std::exit(code);
}

TEST(ApplicationWindowTest, WithoutOpenGlTheLoopSaysWhatIsMissingAndEndsAtOnce) {
    TempFolder folder;
    // The pattern is anchored at both ends and allows no line break inside, so stderr must hold
    // this one line and nothing else.
    EXPECT_EXIT(RunWithoutOpenGl(folder / "prefs.sqlite3"), testing::ExitedWithCode(1),
                "^vekt: OpenGL 3.3 is not available: [^\n]+\n$");
}

}  // namespace
}  // namespace vekt
