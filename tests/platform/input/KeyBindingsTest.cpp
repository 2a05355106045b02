/*
 * Checks how key names turn into keys and how names saved in a preference store replace the
 * default bindings. A test writes names into its store, calls InstallFrom with the table of stored
 * bindings, then reads the result back through KeyOf and the warnings on stderr. The bindings are
 * reached by static calls and outlast a fixture, so the defaults have to be put back after each
 * test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "platform/input/KeyBindings.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ProcessFolder.h"

namespace vekt {
namespace {

class KeyBindingsTest : public ::testing::Test {
protected:
    // Without this, a test that moved RudeRuru to D would hand that binding on to the next test in
    // the process.
    void TearDown() override { KeyBindings::Install(KeyBindings::Defaults()); }

    // Pairs an action with the store key that holds its key name. ShakeBox and the full-screen
    // action are left out, so they can only keep their defaults.
    static constexpr std::array<KeyBindings::StoredBinding, 3> kStored = {
        {{"RudeRuru", "Test_Drop"}, {"Cancel", "Test_Pause"}, {KeyBindings::kScreenshot, "Test_Shot"}}};
    // The running test's name is part of the file name, so no two tests of this fixture read each
    // other's stored names.
    PreferenceStore store{ProcessFolder() /
                          (std::string("vekt-keys-") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite3")};
};

TEST_F(KeyBindingsTest, NamesAreSdlsInAnyCaseAndNothingElse) {
    const struct {
        const char* name;
        std::optional<Key> key;
    } cases[] = {{"Space", Key::Space}, {"space", Key::Space}, {"F12", Key::F12}, {"escape", Key::Escape},
                 {"S", Key::S},         {"Left Shift", Key::LeftShift},           {"", std::nullopt},
                 {"Spacebar", std::nullopt}, {"F99", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(KeyBindings::FromName(c.name), c.key) << '"' << c.name << '"';
    for (const Key key : {Key::Space, Key::Escape, Key::F11, Key::D, Key::RightControl}) {
        EXPECT_EQ(KeyBindings::FromName(KeyBindings::NameOf(key)), key) << KeyBindings::NameOf(key);
    }
}

TEST_F(KeyBindingsTest, StoredNamesReplaceTodaysKeysAndBadOnesKeepThemWithOneWarningEach) {
    store.SetString("Test_Drop", "d");
    // A stored empty string counts as a bad name and earns a warning, unlike a key that was never
    // stored.
    store.SetString("Test_Pause", "");
    store.SetString("Test_Shot", "PrintScreenPlease");
    ::testing::internal::CaptureStderr();
    KeyBindings::InstallFrom(store, kStored);
    const std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(KeyBindings::KeyOf("RudeRuru"), Key::D);
    EXPECT_EQ(KeyBindings::KeyOf("Cancel"), Key::Escape);
    EXPECT_EQ(KeyBindings::KeyOf(KeyBindings::kScreenshot), Key::F12);
    // Not stored: today's keys, silently.
    EXPECT_EQ(KeyBindings::KeyOf("ShakeBox"), Key::S);
    EXPECT_EQ(KeyBindings::KeyOf(KeyBindings::kFullScreen), Key::F11);

    EXPECT_THAT(said, ::testing::HasSubstr("Test_Pause names no key (\"\"); Cancel stays on Escape"));
    EXPECT_THAT(said, ::testing::HasSubstr("Test_Shot names no key (\"PrintScreenPlease\"); Screenshot stays on F12"));
    EXPECT_THAT(said, ::testing::Not(::testing::HasSubstr("Test_Drop")));
    // Each warning ends in one newline, so two bad names must give exactly 2; this catches extra
    // messages that the substring checks would let pass.
    int lines = 0;
    for (const char c : said) lines += c == '\n';
    EXPECT_EQ(lines, 2) << said;
}

TEST_F(KeyBindingsTest, TwoActionsOnOneKeyAreKeptAndSaid) {
    // Nothing is stored for Screenshot, so it stays on F12 and the two actions meet there.
    store.SetString("Test_Drop", "F12");
    ::testing::internal::CaptureStderr();
    KeyBindings::InstallFrom(store, kStored);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                ::testing::HasSubstr("RudeRuru and Screenshot are both on F12"));
    EXPECT_EQ(KeyBindings::KeyOf("RudeRuru"), Key::F12);
}

TEST_F(KeyBindingsTest, EachInstallStartsFromTodaysKeys) {
    store.SetString("Test_Drop", "D");
    KeyBindings::InstallFrom(store, kStored);
    const int generation = KeyBindings::Generation();
    // With the name gone, RudeRuru must fall back to Space; D would mean that the second install
    // built on the first.
    store.DeleteKey("Test_Drop");
    KeyBindings::InstallFrom(store, kStored);
    EXPECT_EQ(KeyBindings::KeyOf("RudeRuru"), Key::Space);
    EXPECT_GT(KeyBindings::Generation(), generation);
}

}  // namespace
}  // namespace vekt
