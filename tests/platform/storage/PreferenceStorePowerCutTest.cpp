#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <random>
#include <string>

#include "platform/storage/PowerCutVfs.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/RawDatabase.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

constexpr int kKeySlots = 30;

std::string Key(int slot) { return "RUDE RURU_BYBALLSCOLLECTED_LVL0000_RNK" + std::to_string(slot) + "_DATETIME"; }

// Several pages long, so that commits span pages and the journal is checkpointed now and then.
std::string Value(int round, int step) {
    return std::to_string(round) + "/" + std::to_string(step) +
           std::string(200 + (step * 7919) % 5000, static_cast<char>('a' + round % 26));
}

/// Writes one value; the store under test, or a control that must fail the test.
using Writer = std::function<void(const std::string& key, const std::string& value)>;

/// Rounds of writing until the power is cut at a random write, with the disk keeping a random part of what was
/// not synced. Returns what went wrong: a store that fails its check or a confirmed value that is gone.
std::string PowerCutRounds(const std::function<std::unique_ptr<Writer>(const std::filesystem::path&)>& open) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    PowerCutVfs vfs;
    std::mt19937 random(8);
    std::uniform_int_distribution<long> cutAt(1, 400);
    std::map<std::string, std::string> confirmed;
    for (int round = 0; round < 40; ++round) {
        ::testing::internal::CaptureStderr();
        {
            const std::unique_ptr<Writer> writer = open(file);
            vfs.CutAfterWrites(cutAt(random));
            for (int step = 0; !vfs.PowerIsCut(); ++step) {
                const std::string key = Key(step % kKeySlots);
                const std::string value = Value(round, step);
                (*writer)(key, value);
                // A write the cut fell into may or may not have been kept.
                if (vfs.PowerIsCut()) {
                    confirmed.erase(key);
                } else {
                    confirmed[key] = value;
                }
            }
        }
        ::testing::internal::GetCapturedStderr();
        vfs.Restore(round % 2 == 0 ? 0.0 : 0.5, random);

        if (const std::string check = RawDatabase(file).IntegrityCheck(); check != "ok") {
            return "round " + std::to_string(round) + ": integrity check says " + check;
        }
        ::testing::internal::CaptureStderr();
        PreferenceStore store(file);
        if (const std::string said = ::testing::internal::GetCapturedStderr(); !said.empty()) {
            return "round " + std::to_string(round) + ": the store said " + said;
        }
        for (const auto& [key, value] : confirmed) {
            if (store.GetString(key, "absent") != value) {
                return "round " + std::to_string(round) + ": " + key + " lost its confirmed value";
            }
        }
    }
    return confirmed.empty() ? "nothing was confirmed" : "";
}

TEST(PreferenceStorePowerCutTest, EveryConfirmedWriteSurvivesAPowerCut) {
    EXPECT_EQ(PowerCutRounds([](const std::filesystem::path& file) {
                  auto store = std::make_shared<PreferenceStore>(file);
                  return std::make_unique<Writer>(
                      [store](const std::string& key, const std::string& value) { store->SetString(key, value); });
              }),
              "");
}

// The same writes through a connection set up as the store's, but without syncing: the rounds must catch it, or
// they could not tell a durable store from one that is not.
TEST(PreferenceStorePowerCutTest, RoundsCatchAStoreThatDoesNotSync) {
    EXPECT_NE(PowerCutRounds([](const std::filesystem::path& file) {
                  auto raw = std::make_shared<RawDatabase>(file);
                  raw->Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
                  raw->Exec("PRAGMA journal_mode=WAL");
                  raw->Exec("PRAGMA synchronous=OFF");
                  return std::make_unique<Writer>([raw](const std::string& key, const std::string& value) {
                      raw->Exec("INSERT OR REPLACE INTO prefs VALUES('" + key + "', '" + value + "')");
                  });
              }),
              "");
}

}  // namespace
}  // namespace vekt
