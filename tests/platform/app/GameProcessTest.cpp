/*
 * Starts the built game as a separate process on a virtual X server and checks how it ends:
 * without OpenGL, by a crash, and by a request to quit. StartGame points the game's data at a
 * temporary folder, where the tests read its store and crash log. The signal tests first poll
 * until the game has its own handler, then send the signal, wait for the end and look at the exit,
 * stderr and the files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/app/ChildProcess.h"
#include "platform/app/VirtualDisplay.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/RawDatabase.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

// Generous, for a loaded machine; a game that hangs fails here instead of holding up the run.
constexpr double kEndSeconds = 60.0;

// The game as a player starts it, in a window on an X server of the test's own.
class GameProcessTest : public testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running.
    void SetUp() override {
        if (VirtualDisplay::ServerProgram().empty()) GTEST_SKIP() << "Xvfb is not installed";
    }

    std::unique_ptr<ChildProcess> StartGame(const VirtualDisplay& display) {
        // The folder has to exist before the spawn, because the child's output files are created
        // in it and opening a file does not make its folder.
        std::filesystem::create_directories(folder / "game");
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{VEKT_GAME},
            std::vector<std::string>{"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11",
                                     "XDG_DATA_HOME=" + (folder / "user").string()},
            folder / "game");
    }

    /// SDL's per-user folder of the game, below XDG_DATA_HOME.
    std::filesystem::path UserFolder() const { return folder / "user" / "Vekt" / "Vekt"; }
    std::filesystem::path Store() const { return UserFolder() / "prefs.sqlite3"; }

    TempFolder folder;
};

TEST_F(GameProcessTest, WithoutOpenGlTheGameSaysWhatIsMissingInOneLineAndEnds) {
    std::filesystem::create_directories(folder / "server");
    // The server runs without its GLX extension, so the game finds a display but no OpenGL on it.
    // The game is declared after the display in these tests and so is ended before its server
    // goes.
    const VirtualDisplay display(folder / "server", {"-extension", "GLX"});
    ASSERT_FALSE(display.Name().empty());
    const auto game = StartGame(display);
    const auto end = game->Wait(kEndSeconds);
    ASSERT_TRUE(end) << "still running: " << game->Stderr();
    EXPECT_TRUE(end->exited && end->code != 0) << game->Stderr();
    std::stringstream lines(game->Stderr());
    int said = 0;
    for (std::string line; std::getline(lines, line);) {
        // Lines that do not mention OpenGL are passed over, so other output on stderr does not
        // fail the test. The message itself must come exactly once.
        if (line.find("OpenGL") == std::string::npos) continue;
        ++said;
        EXPECT_THAT(line, testing::MatchesRegex("vekt: OpenGL 3\\.3 is not available: .+"));
    }
    EXPECT_EQ(said, 1) << game->Stderr();
}

// An abort, as a failed assertion ends the game; a sanitizer build keeps the other fatal signals for itself.
TEST_F(GameProcessTest, ACrashIsReportedOnStderrAndInTheCrashLogAndEndsTheGameWithItsSignal) {
    std::filesystem::create_directories(folder / "server");
    const VirtualDisplay display(folder / "server");
    ASSERT_FALSE(display.Name().empty());
    const auto game = StartGame(display);
    ASSERT_TRUE(game->Started());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // A signal sent before the handler is there would end the game by default, with no report. The
    // loop gives up after 30 seconds and lets the checks below fail.
    while (!game->Catches(SIGABRT) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    game->Signal(SIGABRT);
    const auto end = game->Wait(kEndSeconds);
    ASSERT_TRUE(end) << "still running: " << game->Stderr();
    // The handler may not turn the crash into an ordinary exit: the game must still be seen to end
    // by SIGABRT.
    EXPECT_FALSE(end->exited);
    EXPECT_EQ(end->code, SIGABRT);
    EXPECT_THAT(game->Stderr(), testing::HasSubstr("vekt: fatal signal SIGABRT"));
    std::ifstream log(UserFolder() / "crash.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_THAT(text.str(), testing::StartsWith("vekt: fatal signal SIGABRT"));
    // The log must go beyond the first line and name main with an offset, as a stack trace does.
    EXPECT_THAT(text.str(), testing::HasSubstr("main+"));
}

struct QuitCase {
    const char* name;
    int signal;
    int afterMilliseconds;  ///< After the game has its handler: at once is during start-up.
    // GoogleTest uses this to print the case by its name instead of as raw bytes.
    friend void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.name; }
};

class GameQuitSignalTest : public GameProcessTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(GameQuitSignalTest, TheGameEndsCleanlyAndKeepsWhatIsStored) {
    std::filesystem::create_directories(Store().parent_path());
    // The store is a temporary, closed at the end of this statement, so the game finds a finished
    // file with the value in it.
    PreferenceStore(Store()).SetInt("Kept", 42);
    std::filesystem::create_directories(folder / "server");
    const VirtualDisplay display(folder / "server");
    ASSERT_FALSE(display.Name().empty());
    const auto game = StartGame(display);
    ASSERT_TRUE(game->Started());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits for the handler of this very signal. Sent earlier, the signal would end the game by
    // default and exited would be false.
    while (!game->Catches(GetParam().signal) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam().afterMilliseconds));
    game->Signal(GetParam().signal);
    const auto end = game->Wait(kEndSeconds);
    ASSERT_TRUE(end) << "still running: " << game->Stderr();
    EXPECT_TRUE(end->exited) << "ended by signal " << end->code << ": " << game->Stderr();
    EXPECT_EQ(end->code, 0) << game->Stderr();
    // The store's log is folded in and removed only when the store is closed.
    EXPECT_FALSE(std::filesystem::exists(Store().string() + "-wal"));
    // The file is opened again only after the check for the log, since a new connection could
    // create a log of its own.
    EXPECT_EQ(RawDatabase(Store()).IntegrityCheck(), "ok");
    EXPECT_EQ(PreferenceStore(Store()).GetInt("Kept"), 42);
}

// A delay of 0 sends the signal as soon as the handler is seen, while 3000 gives the game three
// seconds to reach its menu. The names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(App, GameQuitSignalTest,
                         testing::Values(QuitCase{"TermDuringStartUp", SIGTERM, 0},
                                         QuitCase{"TermInTheMenu", SIGTERM, 3000},
                                         QuitCase{"InterruptInTheMenu", SIGINT, 3000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vekt
