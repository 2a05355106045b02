#include "platform/storage/Folders.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>

#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

TEST(FoldersTest, UserDataFolderFollowsXdgDataHomeAndIsCreated) {
    TempFolder home;
    const char* previous = getenv("XDG_DATA_HOME");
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

TEST(FoldersTest, DataAndAssetFoldersLieBesideTheProgram) {
    EXPECT_EQ(DataFolder(), ProgramFolder() / "data");
    EXPECT_EQ(AssetFolder(), ProgramFolder() / "assets");
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder()));
    EXPECT_TRUE(std::filesystem::is_directory(AssetFolder() / "scenes"));
}

}  // namespace
}  // namespace vekt
