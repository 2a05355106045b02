/*
 * Forks a writer process, kills it after a random delay and opens the same preferences file again,
 * thirty times over. The child reports each finished step through a pipe, whose content outlives
 * it, so the parent knows which writes the store had confirmed. From the step numbers alone the
 * parent rebuilds the expected keys and values and compares them with the file. The expected
 * values add up over the rounds, so an older value lost in a later round shows as well.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "platform/storage/PreferenceStore.h"
#include "platform/storage/RawDatabase.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

constexpr int kSlots = 40;

std::string TextKey(int slot) { return "RUDE RURU_RNK" + std::to_string(slot) + "_DATETIME"; }
std::string IntKey(int slot) { return "RUDE RURU_RNK" + std::to_string(slot) + "_LEVELSPLAYED"; }

// Long enough texts that a write spans several pages.
std::string TextValue(int round, int step) {
    return std::to_string(round) + "/" + std::to_string(step) +
           std::string(300 + (step * 997) % 6000, static_cast<char>('a' + round % 26));
}
// Unique for each round and step while steps stay below 100000: round 2, step 15 gives 200015.
int IntValue(int round, int step) { return round * 100000 + step; }

// Writes until killed, reporting each step on the pipe once both of its writes have returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int round, int pipeOut) {
    PreferenceStore store(file);
    for (int step = 0;; ++step) {
        store.SetString(TextKey(step % kSlots), TextValue(round, step));
        store.SetInt(IntKey(step % kSlots), IntValue(round, step));
        // Comes after both setters, so a step number in the pipe vouches for its text and its
        // integer alike.
        if (write(pipeOut, &step, sizeof step) != sizeof step) _exit(1);
    }
}

TEST(PreferenceStoreCrashTest, KilledWriterNeverLosesConfirmedValues) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    std::map<std::string, std::string> texts;
    std::map<std::string, int> ints;

    for (int round = 0; round < 30; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // Does not return, so the child never runs on into the parent's checks.
            WriteUntilKilled(file, round, fds[1]);
        }
        // The parent's copy of the write end has to go, or the read loop below would wait forever
        // after the child's death instead of seeing the end of the pipe.
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        int confirmed = -1;
        for (int step = 0; read(fds[0], &step, sizeof step) == sizeof step;) confirmed = step;
        close(fds[0]);

        ASSERT_EQ(RawDatabase(file).IntegrityCheck(), "ok") << "round " << round;
        ::testing::internal::CaptureStderr();
        PreferenceStore store(file);
        ASSERT_EQ(::testing::internal::GetCapturedStderr(), "") << "round " << round;

        for (int step = 0; step <= confirmed; ++step) {
            texts[TextKey(step % kSlots)] = TextValue(round, step);
            ints[IntKey(step % kSlots)] = IntValue(round, step);
        }
        // The step under way at the kill may have committed none, one or both of its writes.
        const int pending = confirmed + 1;
        const std::string pendingText = store.GetString(TextKey(pending % kSlots), "absent");
        const int pendingInt = store.GetInt(IntKey(pending % kSlots), -1);
        // If the write was not kept, the map stays at the slot's earlier value, which the file
        // must still hold. With 45 confirmed, step 46 is pending in slot 6, where the value of
        // step 6 must then stand.
        if (pendingText == TextValue(round, pending)) texts[TextKey(pending % kSlots)] = pendingText;
        if (pendingInt == IntValue(round, pending)) ints[IntKey(pending % kSlots)] = pendingInt;

        for (const auto& [key, value] : texts) {
            ASSERT_EQ(store.GetString(key, "absent"), value) << key << " in round " << round;
        }
        for (const auto& [key, value] : ints) {
            ASSERT_EQ(store.GetInt(key, -1), value) << key << " in round " << round;
        }
    }
    EXPECT_FALSE(texts.empty());
}

}  // namespace
}  // namespace vekt
