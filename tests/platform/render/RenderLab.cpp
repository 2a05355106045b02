/*
 * Renders a frame to a temporary PNG, reads it back as a Picture and lets tests sample its
 * channels and brightness.
 */
#include "RenderLab.h"

#include <filesystem>

#include "platform/render/PngFile.h"
#include "support/ProcessFolder.h"

namespace vekt {

float Picture::Channel(int x, int y, int c) const {
    // Rows are stored top-down but y counts from the bottom: with height 240, y = 0 is row 239.
    const int row = height - 1 - y;
    return static_cast<float>(rgba[(static_cast<std::size_t>(row) * width + x) * 4 + c]) / 255.0f;
}

float Picture::Luma(int x, int y) const {
    return 0.299f * Channel(x, y, 0) + 0.587f * Channel(x, y, 1) + 0.114f * Channel(x, y, 2);
}

Picture Picture::Read(const std::string& path) {
    Picture p;
    // An unreadable file leaves the picture empty, with width and height 0.
    if (auto image = ReadImageFile(path)) {
        p.width = image->width;
        p.height = image->height;
        p.rgba = std::move(image->rgba);
    }
    return p;
}

Picture RenderLab::Shot() {
    app.Frame();
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto path = ProcessFolder() / ("vekt-render-" + name + ".png");
    EXPECT_TRUE(Renderer().SaveScreenshot(path));
    Picture picture = Picture::Read(path.string());
    std::filesystem::remove(path);
    return picture;
}

}  // namespace vekt
