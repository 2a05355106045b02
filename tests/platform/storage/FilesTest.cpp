/*
 * Checks the file helpers against real files in a temporary folder: joining paths, telling files
 * from folders, reading whole texts and carrying UTF-8 names. Write puts down exact bytes and
 * returns the path, so a test can hand it straight to the function it checks. Reading has two
 * outcomes that must stay apart: an empty file gives an empty text, a failed read gives no value.
 */
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

class FilesTest : public ::testing::Test {
protected:
    TempFolder folder;

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        const auto path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(FilesTest, PathCombineJoinsAndAnAbsoluteSecondPartWins) {
    EXPECT_EQ(PathCombine("data", "Velmora_en.json"), std::filesystem::path("data") / "Velmora_en.json");
    EXPECT_EQ(PathCombine("data/", "Velmora_en.json").string(), "data/Velmora_en.json");
    EXPECT_EQ(PathCombine("", "Velmora_en.json").string(), "Velmora_en.json");
    // The first part is dropped altogether.
    EXPECT_EQ(PathCombine("data", "/etc/hosts").string(), "/etc/hosts");
}

TEST_F(FilesTest, FileExistsOnlyForFiles) {
    EXPECT_TRUE(FileExists(Write("a.json", "{}")));
    EXPECT_FALSE(FileExists(folder / "missing.json"));
    EXPECT_FALSE(FileExists(folder.Path()));
}

TEST_F(FilesTest, ReadTextFileGivesTheBytesWithoutAByteOrderMark) {
    // The \r\n must come back unchanged, so line ends are not translated.
    const std::string text = "{\"value\": \"中文 日本語\"}\r\n";
    EXPECT_EQ(ReadTextFile(Write("plain.json", text)), text);
    EXPECT_EQ(ReadTextFile(Write("bom.json", "\xEF\xBB\xBF" + text)), text);
    EXPECT_EQ(ReadTextFile(Write("empty.json", "")), "");
    const std::string big(300000, 'x');
    EXPECT_EQ(ReadTextFile(Write("big.txt", big)), big);
}

TEST_F(FilesTest, ReadTextFileGivesNothingForWhatCannotBeRead) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ReadTextFile(folder / "missing.json"), std::nullopt);
    EXPECT_EQ(ReadTextFile(folder.Path()), std::nullopt);
    const std::string message = ::testing::internal::GetCapturedStderr();
    // One line of report for each of the two failures, the missing file and the folder.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 2) << message;
}

TEST_F(FilesTest, Utf8PathsRoundTrip) {
    const std::string name = "語言_中文.json";
    // Write makes its path directly from the string, so finding the file shows that PathFromUtf8
    // leads to the same name.
    const auto path = folder.Path() / PathFromUtf8(name);
    Write(name, "x");
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(PathToUtf8(path.filename()), name);
}

}  // namespace
}  // namespace vekt
