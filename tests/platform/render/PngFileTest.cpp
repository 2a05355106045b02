#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/render/PngFile.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

constexpr int kSide = 128;

// Noise, so the encoded file is far larger than the few kilobytes a child may write.
std::vector<unsigned char> NoisePixels() {
    std::mt19937 random(7);
    std::vector<unsigned char> pixels(kSide * kSide * 4);
    for (auto& p : pixels) p = static_cast<unsigned char>(random());
    return pixels;
}

// A file system that takes 4 KiB and no more, as a disk that fills up during the write.
[[noreturn]] void WriteOnAFillingDisk(const std::filesystem::path& path) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    const auto pixels = NoisePixels();
    _exit(WritePng(path, kSide, kSide, pixels.data()) ? 0 : 1);
}

TEST(PngFileTest, AWriteCutShortByAFullDiskFailsAndLeavesNoFile) {
    TempFolder folder;
    const auto path = folder / "shot.png";
    EXPECT_EXIT(WriteOnAFillingDisk(path), testing::ExitedWithCode(1),
                "^vekt: cannot write the picture [^\n]*shot\\.png: [^\n]+ \\(the partial file is removed\\)\n$");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PngFileTest, AWriteToAFullDeviceFailsAndLeavesTheDevice) {
    const auto pixels = NoisePixels();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WritePng("/dev/full", kSide, kSide, pixels.data()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write the picture /dev/full"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(PngFileTest, APictureWrittenWholeReadsBackAsItsPixelsTopDown) {
    TempFolder folder;
    const auto path = folder / "sub" / "shot.png";
    const auto pixels = NoisePixels();
    ASSERT_TRUE(WritePng(path, kSide, kSide, pixels.data()));
    const auto image = ReadImageFile(path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, kSide);
    const std::size_t row = kSide * 4;
    // The first row in the file is the last one GL read.
    EXPECT_TRUE(std::equal(image->rgba.begin(), image->rgba.begin() + row, pixels.end() - row));
}

}  // namespace
}  // namespace vekt
