#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "Picture.h"

namespace vekt {
namespace {

// vekt-autoplay as it ships, asked for pictures: a start picture for each level played and an end picture
// for the game, each a full rendered frame, in a folder it makes itself.
TEST(AutoplayScreenshots, EachLevelStartAndTheGameEndAreSavedAsPictures) {
    const std::filesystem::path folder = std::filesystem::path(VEKT_SCREENS_FOLDER) / "autoplay" / "made-by-it";
    std::filesystem::remove_all(folder.parent_path());
    const std::string command = std::string("\"") + VEKT_AUTOPLAY +
                                "\" --games 1 --seed 1 --max-levels 2 --screenshots \"" + folder.string() +
                                "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // How many levels the game lasts is the game's affair; the first level and the end are always there.
    EXPECT_TRUE(std::filesystem::exists(folder / "game01-level01-start.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "game01-end.png"));
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.starts_with("game01-") && name.ends_with(".png")) << name;
        const std::optional<Picture> picture = Picture::Read(entry.path());
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->Width(), 540) << name;
        EXPECT_EQ(picture->Height(), 960) << name;
        EXPECT_GT(picture->DistinctColours(), 300) << name;
    }
}

}  // namespace
}  // namespace vekt
