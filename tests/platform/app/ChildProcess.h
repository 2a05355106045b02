#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vekt {

/// How a child process ended.
struct ChildExit {
    bool exited = false;  ///< Returned from main or called exit; otherwise a signal ended it.
    int code = 0;         ///< The exit status, or the signal.
};

/// A program run as a child with extra environment variables, its output kept in files of a folder.
/// A child still running when this goes is ended: SIGTERM, then SIGKILL after a few seconds.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                 const std::filesystem::path& outputFolder);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    void Signal(int signal) const;
    /// Whether the child has a handler of its own for the signal installed yet.
    bool Catches(int signal) const;
    /// Waits at most the given seconds; nothing when it is still running then.
    std::optional<ChildExit> Wait(double seconds);
    std::string Stdout() const;
    std::string Stderr() const;

private:
    pid_t pid_ = -1;
    std::filesystem::path stdout_;
    std::filesystem::path stderr_;
};

}  // namespace vekt
