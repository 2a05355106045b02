#pragma once

#include <epoxy/gl.h>

#include <map>
#include <vector>

#include "platform/render/FlatPass.h"
#include "platform/widgets/WidgetMesh.h"

namespace vekt {

class RenderSystem;
class Sprite;

/// Draws every canvas as an overlay of the renderer, with its flat pass: one vertex stream a frame, one draw
/// call per run of triangles that share a texture. Textures are made on the first frame that shows them and
/// live as long as the overlay.
class WidgetRenderer {
public:
    /// Adds the widget overlay to the renderer once; again after a new renderer replaced it.
    static void AttachTo(RenderSystem& renderer);
    /// Draw calls the widgets took in the last frame drawn.
    static int LastDrawCalls();

    WidgetRenderer() = default;
    ~WidgetRenderer();
    WidgetRenderer(const WidgetRenderer&) = delete;
    WidgetRenderer& operator=(const WidgetRenderer&) = delete;

    void Draw(FlatPass& flat, int width, int height);

private:
    GLuint AtlasTexture(int page);
    const FlatTexture& SpriteTexture(const Sprite& sprite);

    struct AtlasPage {
        FlatTexture texture;
        unsigned long long version = 0;
        int settledRows = 0;  ///< Rows copied that cannot change any more.
    };
    std::vector<AtlasPage> atlas_;
    std::map<const Sprite*, FlatTexture> sprites_;
    std::vector<unsigned char> expanded_;  ///< Atlas rows on their way to the GL.
    std::vector<GLuint> textures_;         ///< Each run's texture this frame.
    WidgetMesh mesh_;
};

}  // namespace vekt
