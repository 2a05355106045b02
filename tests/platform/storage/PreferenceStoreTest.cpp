/*
 * Pins down what a store promises its callers and what it leaves on disk. Several tests write
 * through a store, close it by ending its scope, and look at the file through a second store or a
 * direct SQLite connection, so a value held only in memory would not pass. Others prepare a file
 * or location the store cannot use as it is, then check what it says on stderr, what it moves
 * aside and whether it works afterwards. The last ones cover the process-wide current store and
 * the overlay that hides a key prefix.
 */
#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/RawDatabase.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

// Members are built in the order they stand here, so folder has to come before file, whose path is
// made from it.
class PreferenceStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite3";

    // The stream is a temporary, closed at the end of the statement, so the bytes are written out
    // before a store opens the file.
    void WriteBytes(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }

    // The order is whatever the directory listing gives, so with more than one result only the
    // count means anything.
    std::vector<std::filesystem::path> DamagedFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-")) found.push_back(entry.path());
        }
        return found;
    }
};

TEST_F(PreferenceStoreTest, RoundTripsIntsAndStrings) {
    PreferenceStore store(file);
    // The default 7 is none of these values, so a read that fell back to it would show.
    for (const int value : {0, 1, -1, 42, INT_MAX, INT_MIN}) {
        store.SetInt("n", value);
        EXPECT_EQ(store.GetInt("n", 7), value);
    }
    store.SetString("s", "Brannock");
    EXPECT_EQ(store.GetString("s", "x"), "Brannock");
    // An empty text is a value of its own: it must come back instead of the default, and its key
    // must count as present.
    store.SetString("s", "");
    EXPECT_EQ(store.GetString("s", "x"), "");
    EXPECT_TRUE(store.HasKey("s"));
}

// Nothing is converted between the kinds: the text "12" is not read as a number, nor the number 12
// as a text. A key has one value, so writing the other kind replaces it.
TEST_F(PreferenceStoreTest, ValueOfTheOtherKindReadsAsDefault) {
    PreferenceStore store(file);
    store.SetString("text", "12");
    store.SetInt("number", 12);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetString("number", "none"), "none");
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetString("missing"), "");

    store.SetInt("text", 5);
    EXPECT_EQ(store.GetInt("text", -1), 5);
    EXPECT_EQ(store.GetString("text", "none"), "none");
}

TEST_F(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("a", 1);
    store.SetString("b", "two");
    EXPECT_TRUE(store.HasKey("a"));
    store.DeleteKey("a");
    store.DeleteKey("never written");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_EQ(store.GetString("b"), "two");
}

// Each text serves as a key and also as the value of the key before it, the last key wrapping
// round to the first text. Integers go under the text plus "#" and run from -4 to 4 for the nine
// texts, so zero and negative numbers are covered too.
TEST_F(PreferenceStoreTest, AwkwardKeysAndValuesPassThroughAndSurviveReopening) {
    const std::vector<std::string> texts = {
        "it's",
        "say \"hi\"",
        "RUDE RURU_BYBALLSCOLLECTED_LVL0001_RNK01_DATETIME",
        "'); DROP TABLE prefs; --",
        "中文",
        "日本語のテキスト",
        "  leading and trailing  ",
        "line\nbreak\ttab",
        "",
    };
    {
        PreferenceStore store(file);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            store.SetString(texts[i], texts[(i + 1) % texts.size()]);
            store.SetInt(texts[i] + "#", static_cast<int>(i) - 4);
        }
    }
    PreferenceStore reopened(file);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(reopened.GetString(texts[i], "?"), texts[(i + 1) % texts.size()]) << texts[i];
        EXPECT_EQ(reopened.GetInt(texts[i] + "#", 99), static_cast<int>(i) - 4) << texts[i];
    }
    // Nine texts with two rows each make 18. Keys altered on the way in could fall together and
    // lower the count.
    EXPECT_EQ(RawDatabase(file).QueryText("SELECT count(*) FROM prefs"), std::to_string(2 * texts.size()));
}

TEST_F(PreferenceStoreTest, StoresIntegersAndTextsAsTheirSqliteTypes) {
    {
        PreferenceStore store(file);
        store.SetInt("STATUS_SOUND_ON", 1);
        store.SetString("RNK01_DATETIME", "2024/05/01 - 10:20:30");
    }
    // Looks past the store, because its own getters do not tell how a value lies in the file.
    RawDatabase raw(file);
    EXPECT_EQ(raw.StorageType("STATUS_SOUND_ON"), "integer");
    EXPECT_EQ(raw.StorageType("RNK01_DATETIME"), "text");
    EXPECT_EQ(raw.QueryText("SELECT value FROM prefs WHERE key = ?1", "RNK01_DATETIME"), "2024/05/01 - 10:20:30");
}

TEST_F(PreferenceStoreTest, ValuesOutsideTheStoredKindsReadAsDefault) {
    {
        PreferenceStore store(file);
        // Any write will do here; it leaves a file with the prefs table that the raw insert needs.
        store.SetInt("placeholder", 0);
    }
    {
        RawDatabase raw(file);
        // The first number is 2 to the power of 40, whose low 32 bits are 0, and the second lies
        // one below INT_MIN. Cut down to an int they would read as 0 and 2147483647 instead of the
        // default.
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES('big', 1099511627776), ('small', -2147483649),"
                             " ('real', 3.5), ('blob', x'414243'), ('null', NULL)"));
    }
    PreferenceStore store(file);
    for (const char* key : {"big", "small", "real", "blob", "null"}) {
        EXPECT_EQ(store.GetInt(key, -7), -7) << key;
        EXPECT_EQ(store.GetString(key, "d"), "d") << key;
        // The rows exist although neither getter can return their values, so presence must not
        // depend on the kind.
        EXPECT_TRUE(store.HasKey(key)) << key;
    }
}

struct DamageCase {
    const char* name;
    void (*damage)(const std::filesystem::path& file);
};

void WriteGarbage(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary) << std::string(5000, '\x5a') << "not a database";
}

// The length 16 has to be given, since the header text ends in a zero byte at which a plain C
// string would stop. With the 4080 bytes after it the file is 4096 bytes long; it begins as
// SQLite's files do and goes wrong only behind that.
void WriteBadHeader(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary) << std::string("SQLite format 3\0", 16) << std::string(4080, '\xff');
}

// A real store whose table pages are overwritten afterwards.
void ScrambleTablePages(const std::filesystem::path& file) {
    {
        // 300 values of 100 bytes come to 30000 bytes at least, more than the 12288 that are
        // overwritten below.
        PreferenceStore store(file);
        for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    // Opened for reading as well, because output mode alone would empty the file.
    std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
    // Leaves the first 4096 bytes whole, so the file still starts with a valid SQLite header.
    bytes.seekp(4096);
    bytes << std::string(3 * 4096, '\x07');
}

// Sound as a SQLite file, but its table has the columns name and setting where the store's has key
// and value.
void WriteForeignDatabase(const std::filesystem::path& file) {
    RawDatabase(file).Exec("CREATE TABLE prefs(name TEXT, setting INTEGER)");
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's.
class PreferenceStoreDamageTest : public PreferenceStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PreferenceStoreDamageTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    GetParam().damage(file);
    std::string damagedBytes;
    {
        // Read before the store opens the file, to be compared with what is moved aside.
        std::ifstream in(file, std::ios::binary);
        damagedBytes.assign(std::istreambuf_iterator<char>(in), {});
    }

    ::testing::internal::CaptureStderr();
    {
        PreferenceStore store(file);
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find("damaged"), std::string::npos) << message;
        // key1 was in the scrambled store; the fresh one must not take anything over.
        EXPECT_FALSE(store.HasKey("key1"));
        store.SetInt("Screen_Language", 2);
    }

    const auto aside = DamagedFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadTextFile(aside[0]), damagedBytes);

    ::testing::internal::CaptureStderr();
    PreferenceStore reopened(file);
    // Only the opening that found the damage speaks; the new file opens silently.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(reopened.GetInt("Screen_Language", -1), 2);
    EXPECT_EQ(RawDatabase(file).IntegrityCheck(), "ok");
}

INSTANTIATE_TEST_SUITE_P(Damage, PreferenceStoreDamageTest,
                         ::testing::Values(DamageCase{"Garbage", WriteGarbage},
                                           DamageCase{"BadHeader", WriteBadHeader},
                                           DamageCase{"ScrambledPages", ScrambleTablePages},
                                           DamageCase{"ForeignTable", WriteForeignDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, SecondDamageFindsAFreeNameBesideTheFirst) {
    for (int round = 0; round < 2; ++round) {
        WriteGarbage(file);
        ::testing::internal::CaptureStderr();
        PreferenceStore store(file);
        ::testing::internal::GetCapturedStderr();
    }
    // Moving the second file to the name of the first would replace it and leave one.
    EXPECT_EQ(DamagedFiles().size(), 2u);
}

TEST_F(PreferenceStoreTest, EmptyFileIsAFreshStore) {
    WriteBytes("");
    ::testing::internal::CaptureStderr();
    // SQLite takes a file of no bytes for a new database, so there is nothing to report or move
    // aside.
    PreferenceStore store(file);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    store.SetInt("a", 3);
    EXPECT_EQ(store.GetInt("a"), 3);
    EXPECT_TRUE(DamagedFiles().empty());
}

TEST_F(PreferenceStoreTest, UnusableLocationKeepsValuesForTheRun) {
    WriteBytes("a plain file where a folder should be");
    ::testing::internal::CaptureStderr();
    // A folder cannot be made below a plain file, so this store has nowhere to write. It must say
    // so in one line, and File must still name the place asked for.
    PreferenceStore store(file / "prefs.sqlite3");
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    store.SetString("STATUS_MUSIC_ON", "on");
    EXPECT_EQ(store.GetString("STATUS_MUSIC_ON"), "on");
    EXPECT_EQ(store.File(), file / "prefs.sqlite3");
}

TEST_F(PreferenceStoreTest, CurrentIsTheInstalledStoreOrTheUsersOwn) {
    const char* previous = getenv("XDG_DATA_HOME");
    // Copied, because the setenv below may invalidate the pointer getenv returned.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    // Has to come before Current is asked for the user's store, which would otherwise be looked
    // for in the real data folder.
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);

    PreferenceStore mine(file);
    PreferenceStore::SetCurrent(&mine);
    EXPECT_EQ(&PreferenceStore::Current(), &mine);
    // Taken out before mine is destroyed, so that Current is not left with a dangling pointer.
    PreferenceStore::SetCurrent(nullptr);
    EXPECT_NE(&PreferenceStore::Current(), &mine);
    EXPECT_EQ(PreferenceStore::Current().File().filename(), "prefs.sqlite3");
    EXPECT_EQ(PreferenceStore::Current().File().parent_path(), UserDataFolder());

    if (saved) {
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

// While an overlay is set, keys with its prefix are read from and written to the overlay alone,
// and other keys go through to the file. Here 50 hides the stored 100 and 75 then replaces 50, yet
// the reopened file still says 100.
TEST_F(PreferenceStoreTest, OverlayAnswersItsKeysAndKeepsThemFromTheFile) {
    {
        PreferenceStore store(file);
        store.SetInt("Option_BarSpeed", 100);
        store.SetString("Option_Contrast", "on");
        store.SetInt("Screen_Language", 2);
        EXPECT_EQ(store.ValuesWithPrefix("Option_"),
                  (std::map<std::string, std::string>{{"Option_BarSpeed", "100"}, {"Option_Contrast", "on"}}));

        store.SetOverlay("Option_", {{"Option_BarSpeed", "50"}});
        // An overlay value answers as either kind, unlike a stored text, which GetInt does not
        // convert.
        EXPECT_EQ(store.GetInt("Option_BarSpeed", 0), 50);
        EXPECT_EQ(store.GetString("Option_BarSpeed", ""), "50");
        // A key the overlay lacks reads as absent, not as the stored value.
        EXPECT_FALSE(store.HasKey("Option_Contrast"));
        EXPECT_EQ(store.GetString("Option_Contrast", "off"), "off");
        EXPECT_EQ(store.GetInt("Screen_Language", 0), 2);
        store.SetInt("Option_BarSpeed", 75);
        store.DeleteKey("Option_Contrast");
        store.SetInt("Screen_Language", 1);
        EXPECT_EQ(store.GetInt("Option_BarSpeed", 0), 75);
    }
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Option_BarSpeed", 0), 100);
    EXPECT_EQ(reopened.GetString("Option_Contrast", ""), "on");
    EXPECT_EQ(reopened.GetInt("Screen_Language", 0), 1);
    // Clearing must bring the stored values back, also after an overlay without entries.
    reopened.SetOverlay("Option_", {});
    reopened.ClearOverlay();
    EXPECT_EQ(reopened.GetInt("Option_BarSpeed", 0), 100);
}

}  // namespace
}  // namespace vekt
