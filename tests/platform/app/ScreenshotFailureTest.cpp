/*
 * Simulates a full disk with a limit on file size and checks that a picture that cannot be written
 * costs an error message, not the game. One test drives an Application directly in a death-test
 * child and presses F12; the other runs the autoplay program through bash. The parent process then
 * judges the exit code and the standard error text, and searches the temporary folder for files
 * left behind.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/ChildProcess.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

// The error_code overload makes the walk of a folder that does not exist an empty one instead of
// throwing, so a folder never made counts as holding no files.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

// F12 on a disk with room for the store but not for the picture; play must go on after it.
[[noreturn]] void PressF12OnAFullDisk(const std::filesystem::path& folder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("XDG_DATA_HOME", (folder / "user").c_str(), 1);
    int code = 2;
    {
        ApplicationOptions options;
        options.openWindow = true;
        options.windowWidth = 320;
        options.windowHeight = 240;
        options.preferenceFile = folder / "prefs.sqlite3";
        Application app(options);
        app.StepFrames(2);
        // By default SIGXFSZ kills the process at the limit; ignored, the write fails with an
        // error that can be reported.
        signal(SIGXFSZ, SIG_IGN);
        // The limit is in bytes for each file and comes after two frames, so start-up runs without
        // it.
        const rlimit limit{16384, 16384};
        setrlimit(RLIMIT_FSIZE, &limit);
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.scancode = SDL_SCANCODE_F12;
        press.key.keysym.sym = SDLK_F12;
        SDL_PushEvent(&press);
        app.StepFrames(3);
        if (app.Renderer()) code = 0;
    }
    // exit does not destroy locals, so the block above ends the application first.
    std::exit(code);
}

TEST(ScreenshotFailureTest, F12OnAFullDiskSaysSoLeavesNoFileAndPlayGoesOn) {
    TempFolder folder;
    EXPECT_EXIT(PressF12OnAFullDisk(folder.Path()), testing::ExitedWithCode(0),
                "vekt: cannot write the picture [^\n]*/screenshots/vekt-[^\n]*\\.png: ");
    EXPECT_THAT(FilesIn(folder / "user"), testing::IsEmpty());
}

// Bash counts ulimit -f in 1024-byte blocks, so 48 allows 49152 bytes a file. exec keeps the
// process, so Wait sees the player's own exit code.
TEST(ScreenshotFailureTest, AutoplayOnAFullDiskSaysSoLeavesNoFilesPlaysOnAndFails) {
    TempFolder folder;
    const auto shots = folder / "shots";
    // Room for the player's store, not for a picture; the shell passes the ignored SIGXFSZ on to the player.
    ChildProcess player({"/bin/bash", "-c", "trap '' XFSZ; ulimit -f 48; exec \"$0\" \"$@\"", VEKT_AUTOPLAY,
                         "--screenshots", shots.string(), "--games", "1", "--max-levels", "2", "--seed", "3"},
                        {"TMPDIR=" + folder.Path().string(), "SDL_VIDEODRIVER=offscreen"}, folder.Path());
    const auto end = player.Wait(600);
    ASSERT_TRUE(end) << player.Stderr();
    EXPECT_TRUE(end->exited && end->code == 1) << player.Stderr();
    EXPECT_THAT(player.Stderr(), testing::HasSubstr("vekt: cannot write the picture"));
    EXPECT_THAT(player.Stderr(), testing::HasSubstr("pictures could not be written"));
    // Both levels and the game were played and reported.
    std::stringstream lines(player.Stdout());
    int lineCount = 0;
    for (std::string line; std::getline(lines, line);) ++lineCount;
    EXPECT_EQ(lineCount, 3) << player.Stdout();
    EXPECT_THAT(FilesIn(shots), testing::IsEmpty());
}

}  // namespace
}  // namespace vekt
