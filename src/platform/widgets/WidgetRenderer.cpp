#include "platform/widgets/WidgetRenderer.h"

#include <SDL.h>

#include <cstddef>
#include <cstdio>
#include <memory>

#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/FontLibrary.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Sprite.h"

namespace vekt {

namespace {

const char* const kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uCoverage;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = uCoverage > 0.5 ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
}
)";

struct Attachment {
    RenderSystem* renderer = nullptr;
    std::weak_ptr<WidgetRenderer> widgets;
};

Attachment g_attachment;
int g_lastDrawCalls = 0;

GLuint MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

}  // namespace

void WidgetRenderer::AttachTo(RenderSystem& renderer) {
    if (g_attachment.renderer == &renderer && !g_attachment.widgets.expired()) return;
    // The overlay owns the widget renderer, so both go when the render system does.
    auto widgets = std::make_shared<WidgetRenderer>();
    renderer.AddOverlay([widgets](int width, int height) { widgets->Draw(width, height); });
    g_attachment = Attachment{&renderer, widgets};
}

int WidgetRenderer::LastDrawCalls() { return g_lastDrawCalls; }

WidgetRenderer::~WidgetRenderer() {
    // Once the context is gone its objects went with it.
    if (!created_ || !SDL_GL_GetCurrentContext()) return;
    for (const AtlasPage& page : atlas_) glDeleteTextures(1, &page.texture);
    for (const auto& [sprite, texture] : sprites_) glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

bool WidgetRenderer::Create() {
    created_ = true;
    if (!program_.Build("widgets", kVertex, kFragment, !epoxy_is_desktop_gl())) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(WidgetVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WidgetVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WidgetVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(WidgetVertex, r)));
    glBindVertexArray(0);
    return true;
}

GLuint WidgetRenderer::AtlasTexture(int page) {
    const GlyphAtlas& atlas = FontLibrary::Instance().Atlas();
    while (static_cast<int>(atlas_.size()) <= page) atlas_.push_back(AtlasPage{MakeTexture(), 0});
    AtlasPage& p = atlas_[static_cast<std::size_t>(page)];
    glBindTexture(GL_TEXTURE_2D, p.texture);
    if (p.version != atlas.PageVersion(page)) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, atlas.PagePixels(page));
        p.version = atlas.PageVersion(page);
    }
    return p.texture;
}

GLuint WidgetRenderer::SpriteTexture(const Sprite& sprite) {
    if (auto it = sprites_.find(&sprite); it != sprites_.end()) {
        glBindTexture(GL_TEXTURE_2D, it->second);
        return it->second;
    }
    const GLuint id = MakeTexture();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite.width, sprite.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sprite.pixels.data());
    sprites_[&sprite] = id;
    return id;
}

void WidgetRenderer::Draw(int width, int height) {
    g_lastDrawCalls = 0;
    if (failed_ || width <= 0 || height <= 0) return;
    if (!created_ && !Create()) {
        failed_ = true;
        Log::Error("vekt: the widget shaders do not build on this GL; widgets are not drawn\n");
        return;
    }
    // Code run since the frame began may have moved or resized widgets.
    Canvas::LayoutAll();
    mesh_.Clear();
    Canvas::ForEachDrawnGraphic([this](Graphic& g) { g.Build(mesh_); });
    if (mesh_.Vertices().empty()) return;

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(program_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program_.Uniform("uTexture"), 0);
    const GLint coverage = program_.Uniform("uCoverage");
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh_.Vertices().size() * sizeof(WidgetVertex)),
                 mesh_.Vertices().data(), GL_STREAM_DRAW);
    for (const WidgetMesh::Run& run : mesh_.Runs()) {
        if (run.texture.sprite) {
            SpriteTexture(*run.texture.sprite);
            glUniform1f(coverage, 0.0f);
        } else {
            AtlasTexture(run.texture.atlasPage);
            glUniform1f(coverage, 1.0f);
        }
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++g_lastDrawCalls;
    }
    glBindVertexArray(0);
}

}  // namespace vekt
