#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "platform/render/FlatVertex.h"
#include "platform/render/GlProgram.h"

namespace vekt {

/// A texture a flat draw samples, and the share of it its picture covers.
struct FlatTexture {
    GLuint id = 0;
    int width = 0;   ///< Pixels of the texture, a power of two.
    int height = 0;
    float uScale = 1.0f;  ///< The picture's width over the texture's.
    float vScale = 1.0f;
};

/// The one program and state that draws flat screen triangles: the interface, and the sky of a frame with
/// nothing else in it. The software rasteriser generates code for each program, state, texture format and
/// power-of-two-ness it meets, at the first draw, and that is most of the cost of the first picture; so every
/// flat draw shares one of each, and the start-up screen is one program's pass straight into the window.
class FlatPass {
public:
    FlatPass() = default;
    ~FlatPass();
    FlatPass(const FlatPass&) = delete;
    FlatPass& operator=(const FlatPass&) = delete;

    /// False when the GL refuses the program.
    bool Create(bool es);
    /// Sets the shared state (alpha blending, no depth) for the bound framebuffer and uploads the vertices.
    void Begin(int width, int height, const std::vector<FlatVertex>& vertices);
    /// Draws count of the uploaded vertices from first, sampling texture.
    void Draw(GLuint texture, int first, int count);
    /// A plain white texture, for triangles of colour alone.
    GLuint White() const { return white_.id; }

    /// Makes a texture flat draws can share code with: RGBA, 8 bits a channel, of the smallest power-of-two size
    /// that holds width by height, filtered and clamped at its edges. Its pixels are left to the caller.
    static FlatTexture MakeTexture(int width, int height);

private:
    GlProgram program_;
    GLint screen_ = -1;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    FlatTexture white_;
};

}  // namespace vekt
