/*
 * Holds a screenshot's pixels and measures them for the screen tests. Read fills the picture from
 * a file, and At turns bottom-up screen coordinates into the top-down rows held in memory. Share
 * and Changed reach pixels through At and give a fraction from 0 to 1, or 0 when no pixel was
 * looked at, while ShowsLettering rests on two calls of Share.
 */
#include "Picture.h"

#include <algorithm>
#include <cmath>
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
    // Row 0 in memory is the top one, so y counts back from the last row: at height 400, y 0 reads
    // row 399. The picture must hold at least one pixel, or the clamps above have no valid range.
    const unsigned char* p = &rgba_[(static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4];
    for (int c = 0; c < 3; ++c) rgb[c] = p[c] / 255.0f;
}

int Picture::DistinctColours() const {
    std::unordered_set<int> seen;
    for (std::size_t i = 0; i + 3 < rgba_.size(); i += 4) {
        // The top five bits of each channel are packed into one key and alpha is left out, so 200
        // and 207 both become 25 and count as one colour.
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

bool Picture::ShowsLettering(const CanvasRect& box) const {
    const auto luminance = [](const float* rgb) { return 0.2126f * rgb[0] + 0.7152f * rgb[1] + 0.0722f * rgb[2]; };
    const float light = Share(box, [&](const float* rgb) { return luminance(rgb) > 0.6f; });
    const float dark = Share(box, [&](const float* rgb) { return luminance(rgb) < 0.3f; });
    // Tones from 0.3 to 0.6 count for neither side, so a box of one flat colour fails.
    return light > 0.02f && dark > 0.02f;
}

float Picture::Changed(const Picture& other) const {
    int changed = 0;
    int all = 0;
    for (int y = 0; y < height_; y += 4) {
        for (int x = 0; x < width_; x += 4) {
            float p[3], q[3];
            At(x, y, p);
            other.At(x, y, q);
            // The three channel differences are added up: a grey that moves by 13 of 255 levels
            // gives about 0.153 and counts, one that moves by 12 gives about 0.141 and does not.
            changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 0.15f;
            ++all;
        }
    }
    return all ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
}

}  // namespace vekt
