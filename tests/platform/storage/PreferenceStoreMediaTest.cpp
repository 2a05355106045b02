/*
 * Checks that the store goes on answering when its medium refuses writes, from the moment it is
 * opened or from some point during play. Each test runs its body in a child process on a small
 * private disk, writes values while that still works, then takes the space or the permission away.
 * Changes made after that must be readable from the same store, and the trouble must be told on
 * stderr in exactly one line.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/storage/PreferenceStore.h"
#include "platform/storage/PrivateDisk.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

// One way of making the disk unwritable. The name becomes the end of the test's name, so it has to
// be unique and made of letters, digits or underscores.
struct MediaCase {
    const char* name;
    /// Takes writing away from the store's file or folder; false when it could not.
    bool (*takeAway)(PrivateDisk& disk, const std::filesystem::path& file);
};

// Mode 0500 lets the owner list and enter the folder but create nothing in it, so SQLite cannot
// put a journal beside the file, although the file's own mode is left alone.
bool ReadOnlyFolder(PrivateDisk& disk, const std::filesystem::path&) { return chmod(disk.Folder().c_str(), 0500) == 0; }
bool ReadOnlyFileAndFolder(PrivateDisk& disk, const std::filesystem::path& file) {
    return chmod(file.c_str(), 0400) == 0 && chmod(disk.Folder().c_str(), 0500) == 0;
}
bool ReadOnlyMedium(PrivateDisk& disk, const std::filesystem::path&) { return disk.RemountReadOnly(); }
// Fill reports no result, so this case counts as set up in any event.
bool FullMedium(PrivateDisk& disk, const std::filesystem::path&) {
    disk.Fill();
    return true;
}

class PreferenceStoreMediaTest : public ::testing::TestWithParam<MediaCase> {};

TEST_P(PreferenceStoreMediaTest, StoreThatCannotBeWrittenIsPlayedWithWhatItHolds) {
    TempFolder folder;
    PrivateDisk::Run(folder.Path(), 1024, [](PrivateDisk& disk) {
        const auto file = disk.Folder() / "prefs.sqlite3";
        {
            // The scope closes this store before the medium changes, so no open connection carries
            // over into the check.
            PreferenceStore store(file);
            store.SetInt("Screen_Language", 2);
            store.SetString("RUDE RURU_BYBALLSCOLLECTED_LVL0000_RNK01_DATETIME", "2026/05/01 - 09:00:00");
        }
        ASSERT_TRUE(GetParam().takeAway(disk, file));

        ::testing::internal::CaptureStderr();
        {
            // The capture spans this store's whole life, so a second line from a setter or from
            // closing would be counted too.
            PreferenceStore store(file);
            EXPECT_EQ(store.GetInt("Screen_Language", -1), 2);
            EXPECT_EQ(store.GetString("RUDE RURU_BYBALLSCOLLECTED_LVL0000_RNK01_DATETIME"), "2026/05/01 - 09:00:00");
            // Play goes on with the changes of the run.
            store.SetInt("STATUS_SOUND_ON", 0);
            store.SetInt("Screen_Language", 1);
            store.DeleteKey("RUDE RURU_BYBALLSCOLLECTED_LVL0000_RNK01_DATETIME");
            store.SetString("later", "text");
            EXPECT_EQ(store.GetInt("STATUS_SOUND_ON", 1), 0);
            EXPECT_EQ(store.GetInt("Screen_Language", -1), 1);
            EXPECT_FALSE(store.HasKey("RUDE RURU_BYBALLSCOLLECTED_LVL0000_RNK01_DATETIME"));
            EXPECT_EQ(store.GetString("later"), "text");
        }
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find("not be kept"), std::string::npos) << message;

        // What the file held is still there, unchanged, and nothing was moved aside.
        ::testing::internal::CaptureStderr();
        PreferenceStore again(file);
        ::testing::internal::GetCapturedStderr();
        // Still 2, not 1: the change made during play lasted only as long as the store that took
        // it.
        EXPECT_EQ(again.GetInt("Screen_Language", -1), 2);
        EXPECT_FALSE(again.HasKey("STATUS_SOUND_ON"));
        for (const auto& entry : std::filesystem::directory_iterator(disk.Folder())) {
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
        }
    });
}

TEST(PreferenceStoreMediaTest, DiskFillingUpDuringPlaySaysSoOnceAndPlayGoesOn) {
    TempFolder folder;
    PrivateDisk::Run(folder.Path(), 1024, [](PrivateDisk& disk) {
        const auto file = disk.Folder() / "prefs.sqlite3";
        PreferenceStore store(file);
        store.SetInt("Screen_Language", 2);
        disk.Fill();

        ::testing::internal::CaptureStderr();
        {
            // The full disk is met inside a batch and again by the single writes after it; both
            // together must give one line.
            PreferenceStore::Batch batch(store);
            for (int i = 0; i < 20; ++i) store.SetString("key" + std::to_string(i), std::string(4000, 'x'));
        }
        for (int i = 20; i < 40; ++i) store.SetString("key" + std::to_string(i), std::string(4000, 'x'));
        store.DeleteKey("key0");
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find("not be kept"), std::string::npos) << message;
        EXPECT_EQ(store.GetInt("Screen_Language", -1), 2);
        EXPECT_FALSE(store.HasKey("key0"));
        // Starts at 1 because key0 was deleted; the other 39 values, from the batch and after it,
        // must be there in full length.
        for (int i = 1; i < 40; ++i) EXPECT_EQ(store.GetString("key" + std::to_string(i)).size(), 4000u) << i;
    });
}

INSTANTIATE_TEST_SUITE_P(Media, PreferenceStoreMediaTest,
                         ::testing::Values(MediaCase{"ReadOnlyFolder", ReadOnlyFolder},
                                           MediaCase{"ReadOnlyFileAndFolder", ReadOnlyFileAndFolder},
                                           MediaCase{"ReadOnlyMedium", ReadOnlyMedium},
                                           MediaCase{"FullMedium", FullMedium}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vekt
