#include "Picture.h"

#include <algorithm>
#include <unordered_set>

#include "platform/render/PngFile.h"

namespace vekt {

std::optional<Picture> Picture::Read(const std::filesystem::path& path) {
    auto image = ReadImageFile(path);
    if (!image) return std::nullopt;
    Picture p;
    p.width_ = image->width;
    p.height_ = image->height;
    p.rgba_ = std::move(image->rgba);
    return p;
}

void Picture::At(int x, int y, float rgb[3]) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const unsigned char* p = &rgba_[(static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4];
    for (int c = 0; c < 3; ++c) rgb[c] = p[c] / 255.0f;
}

int Picture::DistinctColours() const {
    std::unordered_set<int> seen;
    for (std::size_t i = 0; i + 3 < rgba_.size(); i += 4) {
        seen.insert((rgba_[i] >> 3) << 10 | (rgba_[i + 1] >> 3) << 5 | rgba_[i + 2] >> 3);
    }
    return static_cast<int>(seen.size());
}

float Picture::Share(const CanvasRect& rect, const std::function<bool(const float*)>& pred) const {
    const int x0 = std::max(0, static_cast<int>(rect.min.x));
    const int y0 = std::max(0, static_cast<int>(rect.min.y));
    const int x1 = std::min(width_, static_cast<int>(rect.max.x));
    const int y1 = std::min(height_, static_cast<int>(rect.max.y));
    int hits = 0;
    int total = 0;
    float rgb[3];
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            At(x, y, rgb);
            ++total;
            if (pred(rgb)) ++hits;
        }
    }
    return total ? static_cast<float>(hits) / static_cast<float>(total) : 0.0f;
}

}  // namespace vekt
