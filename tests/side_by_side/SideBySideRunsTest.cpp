#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProcessFolder.h"

extern char** environ;

namespace vekt {
namespace {

/// One copy of a test program, started with its output kept in a file and TMPDIR pointed at a given folder.
class TestRun {
  public:
    TestRun(const std::string& program, const std::filesystem::path& temp, const std::filesystem::path& log)
        : log(log) {
        std::vector<std::string> env;
        for (char** v = environ; *v; ++v) {
            if (std::string(*v).rfind("TMPDIR=", 0) != 0) env.emplace_back(*v);
        }
        env.push_back("TMPDIR=" + temp.string());
        std::vector<char*> envp;
        for (std::string& v : env) envp.push_back(v.data());
        envp.push_back(nullptr);
        // Repeated, so that the two copies overlap for long enough to meet in a shared file.
        std::string path = program, repeat = "--gtest_repeat=5";
        char* argv[] = {path.data(), repeat.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    /// Waits for the program; its exit code, or -1 if it did not start or did not exit.
    int Wait() {
        int status = 0;
        if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    std::string Output() const {
        std::ifstream in(log);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    std::filesystem::path log;
    pid_t pid = -1;
};

struct Program {
    const char* name;
    const char* path;
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

class SideBySideRunsTest : public ::testing::TestWithParam<Program> {};

TEST_P(SideBySideRunsTest, TwoCopiesAtOnceBothPassAndLeaveNothingBehind) {
    // One temporary folder for both copies, as two checkouts on one machine share /tmp.
    const std::filesystem::path temp = ProcessFolder() / "shared-tmp";
    std::filesystem::create_directories(temp);
    TestRun first(GetParam().path, temp, ProcessFolder() / "first.log");
    TestRun second(GetParam().path, temp, ProcessFolder() / "second.log");
    EXPECT_EQ(first.Wait(), 0) << first.Output();
    EXPECT_EQ(second.Wait(), 0) << second.Output();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(temp)) left.push_back(entry.path().string());
    EXPECT_EQ(left, std::vector<std::string>{}) << "what a test keeps is removed when its process ends";
}

// Programs whose tests reopen a preference file across application restarts, so a shared file shows at once.
INSTANTIATE_TEST_SUITE_P(StoresOfTheirOwn, SideBySideRunsTest,
                         ::testing::Values(Program{"Preferences", VEKT_PREFERENCES_TESTS},
                                           Program{"StartUpFlow", VEKT_STARTUP_FLOW_TESTS}),
                         [](const ::testing::TestParamInfo<Program>& info) { return info.param.name; });

}  // namespace
}  // namespace vekt
