/*
 * Finds, measures and rasterises glyphs with FreeType, caching each result. A caller turns a
 * character into a Glyph with Find, then passes that to Advance for layout or to Rasterise for a
 * picture in the atlas. The faces load once, when Instance first builds the library, and a glyph's
 * face number is an index into that list. If nothing loads, the methods still answer, with default
 * metrics and empty pictures.
 */
#include "platform/widgets/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt {

namespace {

// Order matters: Find asks the faces in this order, and the first one loaded supplies the line
// metrics.
constexpr const char* kFontFiles[] = {"fonts/DejaVuSans.ttf", "fonts/DroidSansFallbackFull.ttf"};

// Packs the face from bit 56, the size from bit 32 and the index below, so the parts don't
// overlap. Face 1, size 32, index 5 gives 0x0100002000000005.
std::uint64_t GlyphKey(FontLibrary::Glyph glyph, int size) {
    return (static_cast<std::uint64_t>(glyph.face) << 56) | (static_cast<std::uint64_t>(size) << 32) | glyph.index;
}

}  // namespace

struct FontLibrary::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
};

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library) != 0) {
        Log::Error("vekt: FreeType does not start; texts are not drawn\n");
        faces_->library = nullptr;
        return;
    }
    for (const char* file : kFontFiles) {
        const std::string path = PathToUtf8(PathCombine(AssetFolder(), PathFromUtf8(file)));
        FT_Face face = nullptr;
        if (FT_New_Face(faces_->library, path.c_str(), 0, &face) != 0) {
            Log::Warn("vekt: no font %s\n", path.c_str());
            // A font that fails to load leaves no gap, so the next one takes its face number.
            continue;
        }
        faces_->faces.push_back(face);
    }
    if (!faces_->faces.empty()) {
        const FT_Face first = faces_->faces.front();
        // Font design units become ems here: an ascender of 1900 with 2048 units per em is about
        // 0.93.
        const float em = static_cast<float>(first->units_per_EM);
        ascender_ = static_cast<float>(first->ascender) / em;
        lineHeight_ = static_cast<float>(first->height) / em;
    }
}

FontLibrary::~FontLibrary() {
    // Faces belong to the library and must be closed before it.
    for (FT_Face face : faces_->faces) FT_Done_Face(face);
    if (faces_->library) FT_Done_FreeType(faces_->library);
}

bool FontLibrary::HasFonts() const { return !faces_->faces.empty(); }

FontLibrary::Glyph FontLibrary::Find(char32_t codePoint) {
    if (auto it = found_.find(codePoint); it != found_.end()) return it->second;
    Glyph glyph;
    for (std::size_t i = 0; i < faces_->faces.size(); ++i) {
        const FT_UInt index = FT_Get_Char_Index(faces_->faces[i], codePoint);
        if (index != 0) {
            glyph = Glyph{static_cast<int>(i), index};
            break;
        }
    }
    // Misses are cached too, as face 0 with index 0, so an unsupported character is searched for
    // only once.
    found_[codePoint] = glyph;
    return glyph;
}

float FontLibrary::Advance(Glyph glyph) {
    // Size 0 stands for every size, because the advance is kept in ems.
    const std::uint64_t key = GlyphKey(glyph, 0);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    // Without faces a character is half an em, so layout still gives sensible sizes.
    float advance = 0.5f;
    if (glyph.face < static_cast<int>(faces_->faces.size())) {
        FT_Face face = faces_->faces[static_cast<std::size_t>(glyph.face)];
        // Unscaled, so a text breaks into the same lines at every screen size.
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
            advance = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
        }
    }
    advances_[key] = advance;
    return advance;
}

const FontLibrary::Raster& FontLibrary::Rasterise(Glyph glyph, int pixelSize) {
    // Clamped before the key is made, so requests for 300 and 400 pixels share the 256 entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxRasterSize);
    const std::uint64_t key = GlyphKey(glyph, pixelSize);
    if (auto it = rasters_.find(key); it != rasters_.end()) return it->second;
    Raster raster;
    if (glyph.face < static_cast<int>(faces_->faces.size())) {
        FT_Face face = faces_->faces[static_cast<std::size_t>(glyph.face)];
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
            FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER) == 0) {
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            // A blank glyph such as a space has no rows to copy and keeps an empty slot. A
            // positive pitch also means the top row comes first, as the atlas expects.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.pitch > 0) {
                raster.slot = atlas_.Add(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows),
                                         bitmap.buffer, bitmap.pitch);
            }
            raster.left = face->glyph->bitmap_left;
            raster.top = face->glyph->bitmap_top;
        }
    }
    // Failures are stored as well, so they are not retried. The returned reference survives later
    // insertions, since unordered_map does not move its elements.
    return rasters_[key] = raster;
}

}  // namespace vekt
