#include "RenderLab.h"

#include <filesystem>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace vekt {

float Picture::Channel(int x, int y, int c) const {
    const int row = height - 1 - y;
    return static_cast<float>(rgba[(static_cast<std::size_t>(row) * width + x) * 4 + c]) / 255.0f;
}

float Picture::Luma(int x, int y) const {
    return 0.299f * Channel(x, y, 0) + 0.587f * Channel(x, y, 1) + 0.114f * Channel(x, y, 2);
}

Picture Picture::Read(const std::string& path) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) return p;
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}

Picture RenderLab::Shot() {
    app.Frame();
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto path = std::filesystem::temp_directory_path() / ("vekt-render-" + name + ".png");
    EXPECT_TRUE(Renderer().SaveScreenshot(path));
    Picture picture = Picture::Read(path.string());
    std::filesystem::remove(path);
    return picture;
}

}  // namespace vekt
