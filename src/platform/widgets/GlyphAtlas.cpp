/*
 * Packs glyph bitmaps into square pages, left to right on shelves stacked from row 0. Add tries
 * the last page, opens another when Fit refuses, and copies the pixels in. Earlier pages are not
 * tried again, and slots are never moved or freed.
 */
#include "platform/widgets/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace vekt {

namespace {
constexpr int kPadding = 1;  // keeps linear filtering from bleeding a neighbour in
constexpr int kWhiteSize = 4;
}  // namespace

// Has to be the first Add, because WhiteUv assumes the block sits in page 0's first corner.
GlyphAtlas::GlyphAtlas() {
    std::vector<unsigned char> white(kWhiteSize * kWhiteSize, 255);
    Add(kWhiteSize, kWhiteSize, white.data(), kWhiteSize);
}

Vector2 GlyphAtlas::WhiteUv() const {
    // (1 + 2) / 1024, the middle of pixels 1 to 4.
    const float middle = (kPadding + kWhiteSize * 0.5f) / kPageSize;
    return {middle, middle};
}

bool GlyphAtlas::Fit(Page& page, int width, int height, int& x, int& y) {
    const int w = width + kPadding * 2;
    const int h = height + kPadding * 2;
    // With shelfX at 1000, a 30-pixel glyph needs 32 and starts a new shelf.
    if (page.shelfX + w > kPageSize) {
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + h > kPageSize) return false;
    x = page.shelfX + kPadding;
    y = page.shelfY + kPadding;
    page.shelfX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

GlyphAtlas::Slot GlyphAtlas::Add(int width, int height, const unsigned char* coverage, int pitch) {
    // Larger bitmaps are cropped to 1022, so the Fit on an empty page below cannot fail.
    width = std::clamp(width, 0, kPageSize - kPadding * 2);
    height = std::clamp(height, 0, kPageSize - kPadding * 2);
    Slot slot;
    slot.width = width;
    slot.height = height;
    if (width == 0 || height == 0) return slot;
    int x = 0;
    int y = 0;
    if (pages_.empty() || !Fit(pages_.back(), width, height, x, y)) {
        pages_.push_back(Page{std::vector<unsigned char>(static_cast<std::size_t>(kPageSize) * kPageSize, 0)});
        Fit(pages_.back(), width, height, x, y);
    }
    Page& page = pages_.back();
    for (int row = 0; row < height; ++row) {
        std::memcpy(&page.pixels[static_cast<std::size_t>(y + row) * kPageSize + static_cast<std::size_t>(x)],
                    coverage + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<std::size_t>(width));
    }
    ++page.version;
    slot.page = PageCount() - 1;
    slot.x = x;
    slot.y = y;
    return slot;
}

}  // namespace vekt
