/*
 * Starts a program with posix_spawn, sends its output to two files and follows it by its process
 * ID. The constructor builds the environment and spawns, Signal and Catches act on the running
 * child, and Wait collects its end. pid_ is the shared state: it is positive only while there is a
 * child not yet collected, and the destructor relies on that.
 */
#include "platform/app/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace vekt {

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           const std::filesystem::path& outputFolder)
    : stdout_(outputFolder / "stdout"), stderr_(outputFolder / "stderr") {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    // A later entry of the same name would be ignored by getenv, so overrides replace.
    for (const std::string& entry : environment) {
        // The name keeps its '=', so "DISPLAY=:5" replaces "DISPLAY=:0" but leaves a variable that
        // merely begins with DISPLAY alone.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        std::erase_if(env, [&](const std::string& e) { return e.starts_with(name); });
        env.push_back(entry);
    }
    std::vector<char*> args;
    // These arrays only point into argv and env, so neither may change before the spawn. Both need
    // a null pointer at the end.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdout_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderr_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    // args[0] is taken as a path, without a search in PATH. When the spawn fails pid_ stays -1,
    // and Started answers false.
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    if (pid_ <= 0) return;
    // Asked first, so that a server can take its lock files away.
    kill(pid_, SIGTERM);
    // An answer means that the child has been collected. Otherwise it is killed, and the blocking
    // waitpid keeps it from staying behind as a zombie.
    if (Wait(5.0)) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

void ChildProcess::Signal(int signal) const {
    if (pid_ > 0) kill(pid_, signal);
}

// Reads the hexadecimal mask of caught signals that Linux gives in /proc, where signal n has bit n
// - 1: SIGTERM, 15, is 0x4000. When the file cannot be read the answer is false.
bool ChildProcess::Catches(int signal) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("SigCgt:")) continue;
        const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
        return (mask >> (signal - 1)) & 1U;
    }
    return false;
}

std::optional<ChildExit> ChildProcess::Wait(double seconds) {
    if (pid_ <= 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        int status = 0;
        // Asked before the deadline is looked at, so even a wait of zero seconds notices a child
        // that has already ended.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once collected, the number may be given to another process, so it is forgotten here
            // and no later signal can reach a stranger.
            pid_ = -1;
            if (WIFEXITED(status)) return ChildExit{true, WEXITSTATUS(status)};
            return ChildExit{false, WTERMSIG(status)};
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string ChildProcess::Stdout() const { return ReadWhole(stdout_); }
std::string ChildProcess::Stderr() const { return ReadWhole(stderr_); }

}  // namespace vekt
