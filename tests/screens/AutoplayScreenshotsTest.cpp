#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "Picture.h"

namespace vekt {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(VEKT_SCREENS_FOLDER) / "autoplay";

/// Runs vekt-autoplay as it ships, asked for the pictures of one game of at most so many levels, into a folder it
/// makes itself.
void Autoplay(const std::filesystem::path& folder, int maxLevels, const std::string& extra = "") {
    std::filesystem::remove_all(folder);
    const std::string command = std::string("\"") + VEKT_AUTOPLAY + "\" --games 1 --seed 1 --max-levels " +
                                std::to_string(maxLevels) + " --screenshots \"" + folder.string() + "\" " + extra +
                                " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// A start picture for each level played, one of its container once full and spilling balls, and an end picture
// for the game, each a full rendered frame.
TEST(AutoplayScreenshots, EachLevelStartFullContainerAndTheGameEndAreSavedAsPictures) {
    const std::filesystem::path folder = kFolder / "made-by-it";
    Autoplay(folder, 2);
    // How many levels the game lasts is the game's affair; the first level and the end are always there.
    EXPECT_TRUE(std::filesystem::exists(folder / "game01-level01-start.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "game01-level01-full.png"));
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
    const std::optional<Picture> start = Picture::Read(folder / "game01-level01-start.png");
    const std::optional<Picture> full = Picture::Read(folder / "game01-level01-full.png");
    ASSERT_TRUE(start && full);
    EXPECT_GT(full->Changed(*start), 0.01f) << "the balls and counters of a full container";
}

// Autoplay plays as someone who has seen the first game's cards, unless asked to play a first run.
TEST(AutoplayScreenshots, TheFirstGameCardsShowOnlyWhenAskedFor) {
    const std::filesystem::path seen = kFolder / "cards-seen";
    const std::filesystem::path firstRun = kFolder / "first-run";
    Autoplay(seen, 1);
    Autoplay(firstRun, 1, "--tutorial");
    const std::optional<Picture> plain = Picture::Read(seen / "game01-level01-start.png");
    const std::optional<Picture> card = Picture::Read(firstRun / "game01-level01-start.png");
    ASSERT_TRUE(plain && card);
    // The card's panel is a good part of the screen.
    EXPECT_GT(card->Changed(*plain), 0.08f);
}

}  // namespace
}  // namespace vekt
