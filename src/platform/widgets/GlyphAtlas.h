#pragma once

#include <vector>

#include "platform/core/Vector2.h"

namespace vekt {

/// Pages of glyph coverage (one byte a pixel) that glyphs are packed into as they are first drawn. Page 0 also
/// holds a small white block, so plain-colour images share the text's draw calls.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    /// A packed rectangle, in pixels of its page.
    struct Slot {
        int page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    GlyphAtlas();

    /// Copies a coverage bitmap (rows of pitch bytes, top row first) into a free place; a new page when full.
    Slot Add(int width, int height, const unsigned char* coverage, int pitch);
    /// Texture coordinates of the middle of the white block.
    Vector2 WhiteUv() const;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const unsigned char* PagePixels(int page) const { return pages_[static_cast<std::size_t>(page)].pixels.data(); }
    /// Rows of the page in use; those above PageSettledRows never change again.
    int PageRowsUsed(int page) const {
        const Page& p = pages_[static_cast<std::size_t>(page)];
        return p.shelfY + p.shelfHeight;
    }
    int PageSettledRows(int page) const { return pages_[static_cast<std::size_t>(page)].shelfY; }
    /// Grows each time a page's pixels change, so a GPU copy knows when to refresh.
    unsigned long long PageVersion(int page) const { return pages_[static_cast<std::size_t>(page)].version; }

private:
    struct Page {
        std::vector<unsigned char> pixels;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
        unsigned long long version = 1;
    };
    bool Fit(Page& page, int width, int height, int& x, int& y);
    std::vector<Page> pages_;
};

}  // namespace vekt
