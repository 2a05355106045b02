/*
 * Checks that a replay survives being written to bytes and read back, that cut, damaged or foreign
 * bytes are refused, and that the library keeps its files in a folder beside the preference store.
 * TwoPartGame() supplies the sample the tests share. The written form is made of lines and closes
 * with an end line that carries a hash of all before it. The library works from the current
 * PreferenceStore, which RecordsFixture installs and the in-memory test sets and clears itself.
 */
#include "records/ReplayFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>

#include "RecordsFixture.h"
#include "records/ReplayLibrary.h"

namespace vekt {
namespace {

// Builds a replay with the values most easily lost in writing: an empty option, clocks with many
// digits, a negative event value, events before and during a frame, and a second part with its own
// seed, start and length. Each call gives an equal replay, so a loaded file can be compared with a
// fresh call.
Replay TwoPartGame() {
    Replay r;
    r.gameVersion = "1.2.3";
    r.levelSetHash = "9f00c0ffee";
    r.options = {{"Option_BarSpeed", "50"}, {"Option_LargeText", "1"}, {"Option_Empty", ""}};
    r.levelsPlayed = 4;
    r.ballsCollected = 211;
    r.dateTime = "2026/12/25 - 01:55:31";
    ReplayPart first;
    first.seed = 0xdeadbeef;
    first.start = {true, 3, 0, 100, 0, 0, 0};
    first.gameClock = 12.345678901234;
    first.levelClock = 1.5;
    first.realClock = 13.0;
    first.physicsPhase = 0.0133333;
    first.physicsClock = 12.3;
    first.barStart = 0.75f;
    const float step = 1.0f / 60.0f;
    // Fifty equal frames without events. Only frames 0, 10, 11, 20 and 49 are changed below, so
    // long runs of equal frames remain between them.
    for (int i = 0; i < 50; ++i) first.frames.push_back({step, step, {}, {}});
    first.frames[0].before.push_back({ReplayEvent::Kind::Play, 0.0f});
    first.frames[10].during = {{ReplayEvent::Kind::Drop, 0.73125f}, {ReplayEvent::Kind::Rotate, -2.5f}};
    first.frames[11].gameSeconds = 0.0f;  // a menu held the clock
    first.frames[20].before.push_back({ReplayEvent::Kind::AddBalls, 10.0f});
    first.frames[49].during.push_back({ReplayEvent::Kind::Shake, 0.0f});
    ReplayPart second = first;
    second.seed = 7;
    second.start = {true, 1, 2, 37, 10, 10, 140};
    // The 3 frames left include frame 0 with its Play event; the other changed frames are cut off.
    second.frames.resize(3);
    r.parts = {first, second};
    return r;
}

TEST(ReplayFormatTest, WritesAndReadsBackEveryFieldExactly) {
    const Replay replay = TwoPartGame();
    std::string why;
    const std::string bytes = ReplayFormat::Write(replay);
    const std::optional<Replay> read = ReplayFormat::Read(bytes, &why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(*read, replay);

    // A saved game has a checkpoint to resume at and here a last part without frames, so the
    // optional field and an empty frame list must both read back.
    Replay saved = replay;
    saved.resumeAt = LevelCheckpoint{false, 5, 6, 12, 0, 10, 300};
    saved.parts.back().frames.clear();
    const std::optional<Replay> savedRead = ReplayFormat::Read(ReplayFormat::Write(saved), &why);
    ASSERT_TRUE(savedRead) << why;
    EXPECT_EQ(*savedRead, saved);
}

TEST(ReplayFormatTest, QuietFramesTakeOneLinePerRun) {
    const std::string bytes = ReplayFormat::Write(TwoPartGame());
    // The parts hold 50 + 3 = 53 frames, so one line per frame would already break the limit.
    EXPECT_LT(std::count(bytes.begin(), bytes.end(), '\n'), 40);
}

// Every cut, every changed byte and every foreign file is refused with a reason, never read as some other game.
TEST(ReplayFormatTest, RefusesCutDamagedAndForeignBytes) {
    const std::string bytes = ReplayFormat::Write(TwoPartGame());
    std::string why;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // Cleared for each cut, so that a reason left by the one before cannot satisfy the check.
        why.clear();
        EXPECT_FALSE(ReplayFormat::Read(bytes.substr(0, length), &why)) << "cut at " << length;
        EXPECT_FALSE(why.empty());
    }
    for (std::size_t at = 0; at < bytes.size(); at += 7) {
        std::string damaged = bytes;
        // XOR with a nonzero value changes the byte whatever it was, for example 'a' (0x61)
        // becomes '@' (0x40).
        damaged[at] = static_cast<char>(damaged[at] ^ 0x21);
        EXPECT_FALSE(ReplayFormat::Read(damaged, &why)) << "byte " << at;
    }
    // The last case is a complete file written twice: the first half is valid alone, so data after
    // the end line must be refused too.
    for (const std::string& foreign : {std::string(), std::string("\x89PNG\r\n\x1a\n", 8), std::string("vekt-replay"),
                                      std::string("vekt-replay 1\nend 0\n"), bytes + bytes}) {
        EXPECT_FALSE(ReplayFormat::Read(foreign, &why));
    }
}

TEST(ReplayFormatTest, RefusesAnotherFormatVersion) {
    std::string bytes = ReplayFormat::Write(TwoPartGame());
    bytes.replace(0, bytes.find('\n'), "vekt-replay 2");
    // Sealed again, so only the version is wrong.
    const std::size_t end = bytes.rfind("end ");
    // This is 64-bit FNV-1a over everything before the end line. The cast to unsigned char keeps
    // bytes from 0x80 up from being sign-extended into the high bits of the hash.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < end; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 1099511628211ull;
    }
    // A 64-bit value needs at most 16 hex digits. std::to_chars writes no terminating zero, so the
    // text is built up to the pointer it returns.
    char sum[17];
    bytes = bytes.substr(0, end) + "end " + std::string(sum, std::to_chars(sum, sum + 17, hash, 16).ptr) + "\n";
    std::string why;
    EXPECT_FALSE(ReplayFormat::Read(bytes, &why));
    EXPECT_EQ(why, "the replay file is of another format version");
}

using ReplayLibraryTest = RecordsFixture;

TEST_F(ReplayLibraryTest, KeepsTheBoardsReplaysBesideTheStoreAndDropsTheRest) {
    const std::filesystem::path top = ReplayLibrary::FileFor("2026/12/25 - 01:55:31");
    // Slashes and colons of the date become dashes, and the spaced dash in its middle becomes a
    // single one.
    EXPECT_EQ(top, folder / "replays" / "2026-12-25-01-55-31.vreplay");
    ASSERT_TRUE(ReplayLibrary::Save(top, TwoPartGame()));
    const std::filesystem::path gone = ReplayLibrary::FileFor("2026/12/24 - 10:00:00");
    ASSERT_TRUE(ReplayLibrary::Save(gone, TwoPartGame()));
    ASSERT_TRUE(ReplayLibrary::Save(ReplayLibrary::ContinueFile(), TwoPartGame()));
    std::ofstream(folder / "replays" / "notes.txt") << "not ours";

    // The list names only one date, yet the continue file and the foreign text file must stay as
    // well; only the unlisted replay goes.
    ReplayLibrary::KeepOnly({"2026/12/25 - 01:55:31"});
    EXPECT_TRUE(std::filesystem::exists(top));
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_TRUE(std::filesystem::exists(ReplayLibrary::ContinueFile()));
    EXPECT_TRUE(std::filesystem::exists(folder / "replays" / "notes.txt"));
    std::string why;
    const std::optional<Replay> read = ReplayLibrary::Load(top, &why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(*read, TwoPartGame());
    EXPECT_FALSE(ReplayLibrary::Load(gone, &why));
    EXPECT_EQ(why, "the replay file cannot be read");
    // No temporary file is left beside them.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "replays")) {
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST(ReplayLibraryMemoryTest, AStoreInMemoryKeepsNoReplays) {
    PreferenceStore memory(":memory:");
    PreferenceStore::SetCurrent(&memory);
    EXPECT_TRUE(ReplayLibrary::Folder().empty());
    EXPECT_FALSE(ReplayLibrary::Save(ReplayLibrary::FileFor("2026/12/25 - 01:55:31"), TwoPartGame()));
    // The store is a local variable, so it is uninstalled before it goes out of scope and leaves a
    // dangling pointer.
    PreferenceStore::SetCurrent(nullptr);
}

}  // namespace
}  // namespace vekt
