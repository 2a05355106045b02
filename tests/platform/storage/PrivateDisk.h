#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace vekt {

/// A small disk of the test's own: a tmpfs mounted on a folder in a mount namespace of a child process, so that a
/// full or read-only medium is real without root and without touching the machine's disks.
class PrivateDisk {
public:
    /// Runs body in a child whose folder is a fresh tmpfs of sizeKiB; the child cannot override file modes, so a
    /// read-only folder holds even for root. Skips the test where the system allows no namespaces.
    static void Run(const std::filesystem::path& folder, int sizeKiB, const std::function<void(PrivateDisk&)>& body) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PrivateDisk disk(folder);
            if (!disk.Enter(sizeKiB)) _exit(kSkipped);
            body(disk);
            std::fflush(stdout);
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the child died with signal " << WTERMSIG(status);
        if (WEXITSTATUS(status) == kSkipped) GTEST_SKIP() << "no mount namespace here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's failures are printed above";
    }

    const std::filesystem::path& Folder() const { return folder_; }

    /// Makes the whole medium read-only.
    bool RemountReadOnly() {
        return mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    /// Fills the medium to the last byte.
    void Fill() {
        const int fd = open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'f');
        while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
        }
        while (fd >= 0 && write(fd, block.data(), 1) > 0) {
        }
        close(fd);
    }

private:
    static constexpr int kSkipped = 77;

    explicit PrivateDisk(std::filesystem::path folder) : folder_(std::move(folder)) {}

    static bool WriteFile(const char* path, const std::string& text) {
        const int fd = open(path, O_WRONLY);
        const bool ok = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (fd >= 0) close(fd);
        return ok;
    }

    bool Enter(int sizeKiB) {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (uid == 0) {
            if (unshare(CLONE_NEWNS) != 0) return false;
        } else {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
            WriteFile("/proc/self/setgroups", "deny");
            if (!WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
                return false;
            }
        }
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
        const std::string options = "size=" + std::to_string(sizeKiB) + "k,mode=0700";
        if (mount("vekt-test", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0) return false;
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        return syscall(SYS_capset, &header, data) == 0;
    }

    std::filesystem::path folder_;
};

}  // namespace vekt
