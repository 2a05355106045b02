/*
 * Checks where the program looks for user data, shipped data and assets. The user folder depends
 * on XDG_DATA_HOME, which belongs to the whole process, so the two tests that change it save the
 * old value and put it back. The others compare with the folder of the running executable or with
 * a made-up directory tree.
 */
#include "platform/storage/Folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

// Read from the link Linux keeps for the running process, so the working directory does not
// matter.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

TEST(FoldersTest, UserDataFolderFollowsXdgDataHomeAndIsCreated) {
    TempFolder home;
    const char* previous = getenv("XDG_DATA_HOME");
    // Copied, because setenv may invalidate the pointer getenv gave. An unset variable stays
    // distinct from an empty one, so it can be unset again.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);

    const auto folder = UserDataFolder();
    EXPECT_EQ(folder, home.Path() / "Vekt" / "Vekt");
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    if (saved) {
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TEST(FoldersTest, UnusableUserFolderGivesAPrivateFolderForTheRunOnce) {
    TempFolder home;
    std::ofstream(home / "file") << "a plain file where a folder should be";
    const char* previous = getenv("XDG_DATA_HOME");
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    // A folder cannot be made below a plain file, whatever rights the test runs with.
    setenv("XDG_DATA_HOME", (home / "file").c_str(), 1);

    ::testing::internal::CaptureStderr();
    const auto folder = UserDataFolder();
    const auto again = UserDataFolder();
    const std::string message = ::testing::internal::GetCapturedStderr();
    // Two calls but one line: the second returns the same folder without reporting again.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
    EXPECT_EQ(again, folder);
    EXPECT_NE(folder, std::filesystem::temp_directory_path() / "Vekt");
    EXPECT_NE(folder.filename(), "Vekt");
    struct stat info {};
    // lstat does not follow a symbolic link, so a link to a folder would fail the next check.
    ASSERT_EQ(lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());

    if (saved) {
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing.
    std::filesystem::remove_all(folder, ignored);
}

TEST(FoldersTest, DataAndAssetFoldersLieBesideTheProgram) {
    EXPECT_EQ(DataFolder(), ProgramFolder() / "data");
    EXPECT_EQ(AssetFolder(), ProgramFolder() / "assets");
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder()));
    EXPECT_TRUE(std::filesystem::is_directory(AssetFolder() / "scenes"));
}

TEST(FoldersTest, DataRootIsBesideABuildTreeProgramAndUnderShareForAnInstalledOne) {
    TempFolder root;
    std::filesystem::create_directories(root / "build" / "bin" / "data");
    std::filesystem::create_directories(root / "prefix" / "bin");
    // The data folder beside the program decides. build/bin has one and is its own root;
    // prefix/bin has none, so the answer is share/vekt next to bin, which need not exist.
    EXPECT_EQ(DataRootBeside(root / "build" / "bin"), root / "build" / "bin");
    EXPECT_EQ(DataRootBeside(root / "prefix" / "bin"), root / "prefix" / "share" / "vekt");
}

}  // namespace
}  // namespace vekt
