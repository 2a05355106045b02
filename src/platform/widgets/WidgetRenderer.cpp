#include "platform/widgets/WidgetRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/RenderSystem.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/FontLibrary.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Sprite.h"

namespace vekt {

namespace {

struct Attachment {
    RenderSystem* renderer = nullptr;
    std::weak_ptr<WidgetRenderer> widgets;
};

Attachment g_attachment;
int g_lastDrawCalls = 0;

// Coverage as white of that opacity, so that glyphs and pictures are drawn by one formula from one format.
void ExpandCoverage(const unsigned char* coverage, int rows, std::vector<unsigned char>& rgba) {
    rgba.resize(static_cast<std::size_t>(rows) * GlyphAtlas::kPageSize * 4);
    for (std::size_t i = 0; i < static_cast<std::size_t>(rows) * GlyphAtlas::kPageSize; ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = coverage[i];
    }
}

}  // namespace

void WidgetRenderer::AttachTo(RenderSystem& renderer) {
    if (g_attachment.renderer == &renderer && !g_attachment.widgets.expired()) return;
    // The overlay owns the widget renderer, so both go when the render system does.
    auto widgets = std::make_shared<WidgetRenderer>();
    renderer.AddOverlay(
        [widgets, &renderer](int width, int height) { widgets->Draw(*renderer.Flat(), width, height); });
    g_attachment = Attachment{&renderer, widgets};
}

int WidgetRenderer::LastDrawCalls() { return g_lastDrawCalls; }

WidgetRenderer::~WidgetRenderer() {
    // Once the context is gone its objects went with it.
    if (!SDL_GL_GetCurrentContext()) return;
    for (const AtlasPage& page : atlas_) glDeleteTextures(1, &page.texture.id);
    for (const auto& [sprite, texture] : sprites_) glDeleteTextures(1, &texture.id);
}

GLuint WidgetRenderer::AtlasTexture(int page) {
    const GlyphAtlas& atlas = FontLibrary::Instance().Atlas();
    while (static_cast<int>(atlas_.size()) <= page) {
        atlas_.push_back(AtlasPage{FlatPass::MakeTexture(GlyphAtlas::kPageSize, GlyphAtlas::kPageSize)});
    }
    AtlasPage& p = atlas_[static_cast<std::size_t>(page)];
    if (p.version != atlas.PageVersion(page)) {
        // Only the rows that may have changed since the last copy: glyphs are packed downwards, shelf by shelf.
        const int from = p.settledRows;
        const int rows = atlas.PageRowsUsed(page) - from;
        if (rows > 0) {
            ExpandCoverage(atlas.PagePixels(page) + static_cast<std::size_t>(from) * GlyphAtlas::kPageSize, rows,
                           expanded_);
            glBindTexture(GL_TEXTURE_2D, p.texture.id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, GlyphAtlas::kPageSize, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            expanded_.data());
        }
        p.version = atlas.PageVersion(page);
        p.settledRows = atlas.PageSettledRows(page);
    }
    return p.texture.id;
}

const FlatTexture& WidgetRenderer::SpriteTexture(const Sprite& sprite) {
    if (auto it = sprites_.find(&sprite); it != sprites_.end()) return it->second;
    const FlatTexture texture = FlatPass::MakeTexture(sprite.width, sprite.height);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, sprite.width, sprite.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    sprite.pixels.data());
    // The edge repeated once past the picture, so that filtering at its border reads what clamping would.
    const auto row = static_cast<std::size_t>(sprite.width) * 4;
    if (sprite.height < texture.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, sprite.height, sprite.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        sprite.pixels.data() + row * static_cast<std::size_t>(sprite.height - 1));
    }
    if (sprite.width < texture.width) {
        std::vector<unsigned char> column;
        const int rows = std::min(sprite.height + 1, texture.height);
        for (int y = 0; y < rows; ++y) {
            const auto last = row * static_cast<std::size_t>(std::min(y, sprite.height - 1)) + row - 4;
            column.insert(column.end(), sprite.pixels.begin() + static_cast<std::ptrdiff_t>(last),
                          sprite.pixels.begin() + static_cast<std::ptrdiff_t>(last + 4));
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, sprite.width, 0, 1, rows, GL_RGBA, GL_UNSIGNED_BYTE, column.data());
    }
    return sprites_.emplace(&sprite, texture).first->second;
}

void WidgetRenderer::Draw(FlatPass& flat, int width, int height) {
    g_lastDrawCalls = 0;
    if (width <= 0 || height <= 0) return;
    // Code run since the frame began may have moved or resized widgets.
    Canvas::LayoutAll();
    mesh_.Clear();
    Canvas::ForEachDrawnGraphic([this](Graphic& g) { g.Build(mesh_); });
    if (mesh_.Vertices().empty()) return;

    // Textures first: a picture's share of its texture scales its corners before they are sent.
    textures_.clear();
    for (const WidgetMesh::Run& run : mesh_.Runs()) {
        if (run.texture.sprite) {
            const FlatTexture& texture = SpriteTexture(*run.texture.sprite);
            mesh_.ScaleUvs(run, texture.uScale, texture.vScale);
            textures_.push_back(texture.id);
        } else {
            textures_.push_back(AtlasTexture(run.texture.atlasPage));
        }
    }
    flat.Begin(width, height, mesh_.Vertices());
    for (std::size_t i = 0; i < mesh_.Runs().size(); ++i) {
        flat.Draw(textures_[i], mesh_.Runs()[i].first, mesh_.Runs()[i].count);
        ++g_lastDrawCalls;
    }
}

}  // namespace vekt
