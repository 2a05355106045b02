/*
 * Checks how arguments become an action with its settings, what is then printed with which exit
 * code, and how the player's files are removed on request. Parse records a fault in its result,
 * and Answer turns that result into text and an exit code, or into no code when the game is to be
 * played. The language choice lands in state shared by the whole process, so the test that applies
 * it also lifts it. The removal tests work on a temporary folder of made-up files, with string
 * streams in place of the console.
 */
#include "startup/CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/storage/TempFolder.h"
#include "startup/LocalizationManager.h"
#include "startup/UserDataReset.h"

namespace vekt {
namespace {

using Action = CommandLine::Action;

TEST(CommandLineTest, NoArgumentsPlaysInTheDefaultWindow) {
    const auto line = CommandLine::Parse({});
    EXPECT_EQ(line.action, Action::Play);
    EXPECT_EQ(line.windowWidth, 540);
    EXPECT_EQ(line.windowHeight, 960);
    EXPECT_FALSE(line.fullscreen);
    // -1 stands for no language asked for, and in that case nothing is handed on to the headless
    // player either.
    EXPECT_EQ(line.language, -1);
    EXPECT_TRUE(line.HeadlessArguments().empty());
}

TEST(CommandLineTest, OptionsAreRead) {
    const auto line = CommandLine::Parse({"--fullscreen", "--window", "720x1280", "--language", "zh", "--verbose"});
    EXPECT_EQ(line.action, Action::Play);
    EXPECT_TRUE(line.fullscreen);
    EXPECT_TRUE(line.verbose);
    EXPECT_EQ(line.windowWidth, 720);
    EXPECT_EQ(line.windowHeight, 1280);
    // Languages are held as numbers: zh gives 1 here, and jp gives 2 further down.
    EXPECT_EQ(line.language, 1);
}

TEST(CommandLineTest, RefusedLinesNameTheFaultPrintTheUsageAndExitWithTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    // Each row pairs a line with a fragment its error message must contain. 12x960 has the right
    // form and is still refused, so the size itself is checked as well. The last row shows that a
    // fault wins over --help, even when --help comes first.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"stray"}, "unknown option 'stray'"},
        {{"--window"}, "--window needs a value"},
        {{"--window", "800"}, "not '800'"},
        {{"--window", "800x"}, "not '800x'"},
        {{"--window", "12x960"}, "not '12x960'"},
        {{"--window", "800x960x3"}, "not '800x960x3'"},
        {{"--window", "-540x960"}, "not '-540x960'"},
        {{"--language", "fr"}, "not 'fr'"},
        {{"--language"}, "--language needs a value"},
        {{"--data", "/nonexistent/vekt"}, "/nonexistent/vekt does not"},
        {{"--help", "--bogus"}, "unknown option '--bogus'"},
    };
    for (const auto& c : cases) {
        const auto line = CommandLine::Parse(c.arguments);
        EXPECT_EQ(line.action, Action::Fault) << c.arguments[0];
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(line.Answer(in, out, err), 2) << c.arguments[0];
        EXPECT_NE(err.str().find(c.named), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("usage: vekt"), std::string::npos);
        // The message and the usage both go to the error stream, so output piped elsewhere stays
        // empty on a fault.
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(CommandLineTest, HelpAndVersionPrintAndExitWithZero) {
    std::istringstream in;
    std::ostringstream help, version, err;
    // With both options given, help is printed and the version is not, although --version comes
    // first.
    EXPECT_EQ(CommandLine::Parse({"--version", "--help"}).Answer(in, help, err), 0);
    EXPECT_EQ(help.str(), CommandLine::Usage());
    for (const char* option : {"--help", "--version", "--fullscreen", "--window", "--data", "--language", "--reset",
                               "--verbose"}) {
        EXPECT_NE(help.str().find(option), std::string::npos) << option;
    }
    EXPECT_EQ(CommandLine::Parse({"--version"}).Answer(in, version, err), 0);
    EXPECT_EQ(version.str(), std::string("vekt ") + VEKT_VERSION + "\n");
    EXPECT_TRUE(err.str().empty());
    // No exit code means that the caller should go on and start the game, which differs from an
    // exit code of 0.
    EXPECT_FALSE(CommandLine::Parse({"--fullscreen"}).Answer(in, version, err).has_value());
}

TEST(CommandLineTest, DataTakesATreeWithDataAndAssets) {
    TempFolder tree;
    std::filesystem::create_directories(tree / "data");
    // A data folder alone is refused. The same path passes once assets stands beside it, so the
    // missing folder is what made the difference.
    EXPECT_EQ(CommandLine::Parse({"--data", tree.Path().string()}).action, Action::Fault);
    std::filesystem::create_directories(tree / "assets");
    const auto line = CommandLine::Parse({"--data", tree.Path().string()});
    EXPECT_EQ(line.action, Action::Play);
    EXPECT_EQ(line.dataRoot, tree.Path());
}

TEST(CommandLineTest, TheHeadlessPlayerGetsTheLanguageAndWhatFollowsTheDoubleDash) {
    const auto line = CommandLine::Parse({"--language", "jp", "--", "--games", "1", "--bogus"});
    EXPECT_EQ(line.action, Action::Play);
    // The language comes first, then everything after the double dash in its order. --bogus gets
    // through here though it is refused before the dash, because those arguments are not checked
    // by this parser.
    EXPECT_EQ(line.HeadlessArguments(), (std::vector<std::string>{"--language", "jp", "--games", "1", "--bogus"}));
}

TEST(CommandLineTest, TheLanguageHoldsForThisRunWithoutTouchingTheStore) {
    // The starting values -2 and -1 are not the expected 2, so the 2 read below can only have been
    // written by the call.
    int stored = -2;
    LocalizationManager::RetrieveLanguagePrefs(stored);
    CommandLine::Parse({"--language", "jp"}).ApplyToThisRun();
    int now = -1;
    LocalizationManager::RetrieveLanguagePrefs(now);
    EXPECT_EQ(now, 2);
    // -1 lifts the choice for this run. Without it the next read would still give 2 and say
    // nothing about the store, and later tests in the process would see jp.
    LocalizationManager::SetLanguageForThisRun(-1);
    int after = -2;
    LocalizationManager::RetrieveLanguagePrefs(after);
    EXPECT_EQ(after, stored);
}

// A user folder holding the kinds of files the game leaves, plus other.txt, which must survive a
// removal.
class UserDataResetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(user / "screenshots");
        std::ofstream(user / "screenshots" / "vekt-1.png") << "png";
        std::filesystem::create_directories(user / "replays");
        std::ofstream(user / "replays" / "2026-12-25-01-55-31.vreplay") << "replay";
        // The store comes with companions: SQLite's write-ahead log and a damaged copy under a
        // longer name. A removal that knew only the plain name would leave these two behind.
        for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3.damaged-20260101"}) {
            std::ofstream(user / name) << "store";
        }
        std::ofstream(user / "other.txt") << "not the game's";
    }

    // The answer is the whole console input, so an empty string means that input ends before any
    // line is typed. The out and err streams are shared by all calls within a test and keep
    // growing.
    int Reset(const std::string& answer) {
        std::istringstream in(answer);
        return UserDataReset(user.Path()).AskAndRemove(in, out, err);
    }

    TempFolder user;
    std::ostringstream out, err;
};

TEST_F(UserDataResetTest, AYesRemovesTheStoreAndScreenshotsOnly) {
    EXPECT_EQ(Reset("y\n"), 0);
    EXPECT_NE(out.str().find("Remove them? [y/N]"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("prefs.sqlite3-wal"), std::string::npos) << out.str();
    EXPECT_FALSE(std::filesystem::exists(user / "prefs.sqlite3"));
    EXPECT_FALSE(std::filesystem::exists(user / "prefs.sqlite3-wal"));
    EXPECT_FALSE(std::filesystem::exists(user / "prefs.sqlite3.damaged-20260101"));
    EXPECT_FALSE(std::filesystem::exists(user / "screenshots"));
    EXPECT_FALSE(std::filesystem::exists(user / "replays"));
    EXPECT_TRUE(std::filesystem::exists(user / "other.txt"));
    EXPECT_TRUE(err.str().empty());
}

TEST_F(UserDataResetTest, AnythingButYesOrNoAnswerAtAllKeepsEverything) {
    // A bare newline takes the default, which is no, and the empty string is the end of input. The
    // answer yess shows that a first letter y is not enough. Refusing still returns 0, since it is
    // not an error.
    for (const std::string answer : {"n\n", "\n", "", "yess\n"}) {
        EXPECT_EQ(Reset(answer), 0);
        EXPECT_TRUE(std::filesystem::exists(user / "prefs.sqlite3")) << answer;
        EXPECT_TRUE(std::filesystem::exists(user / "screenshots" / "vekt-1.png")) << answer;
    }
    EXPECT_NE(out.str().find("Nothing removed."), std::string::npos);
}

TEST_F(UserDataResetTest, AnEmptyFolderAsksNothing) {
    EXPECT_EQ(Reset("y\n"), 0);
    // The first call has printed its question into the same stream. Without emptying it, the
    // search for [y/N] below would find that old text. The folder is not bare at this point:
    // other.txt is still there but does not count.
    out.str("");
    EXPECT_EQ(Reset(""), 0);
    EXPECT_NE(out.str().find("Nothing to remove"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("[y/N]"), std::string::npos);
}

}  // namespace
}  // namespace vekt
