#pragma once

#include <epoxy/gl.h>

#include <map>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/widgets/WidgetMesh.h"

namespace vekt {

class RenderSystem;
class Sprite;

/// Draws every canvas as an overlay of the renderer: one vertex stream a frame, one draw call per run of
/// triangles that share a texture. GL objects are made on the first frame and live as long as the overlay.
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

    void Draw(int width, int height);

private:
    bool Create();
    GLuint AtlasTexture(int page);
    GLuint SpriteTexture(const Sprite& sprite);

    bool created_ = false;
    bool failed_ = false;
    GlProgram program_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    struct AtlasPage {
        GLuint texture = 0;
        unsigned long long version = 0;
    };
    std::vector<AtlasPage> atlas_;
    std::map<const Sprite*, GLuint> sprites_;
    WidgetMesh mesh_;
};

}  // namespace vekt
