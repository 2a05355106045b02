#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "platform/core/Matrix4.h"

namespace vekt {

struct DrawBatch;
class Mesh;

/// The balls of a frame drawn as outlines (see DrawBatch::sphere), spelled out as plain vertices: the software
/// rasteriser pays a fixed cost per instance, which for many tiny balls outweighs drawing them.
/// Each vertex carries an outline corner as attribute 0, the ball's diameter as attribute 3 and its centre as
/// attribute 6, where the outline shaders read the instance's columns; its surface (see SurfaceTerms) follows as
/// colour in 1, emission in 2, and shininess, specular and metallic in 4, so balls of every material are one draw.
class BallBuffer {
public:
    BallBuffer() = default;
    ~BallBuffer();
    BallBuffer(const BallBuffer&) = delete;
    BallBuffer& operator=(const BallBuffer&) = delete;

    /// Replaces the contents with the balls of the batches, in order, each an instance of the outline.
    void Upload(const std::vector<const DrawBatch*>& batches, const Mesh& outline);
    /// Binds the vertex array with `first` as its first ball; draw with IndexCount(balls) indices from 0.
    void Bind(std::size_t first);
    GLsizei IndexCount(std::size_t balls) const { return static_cast<GLsizei>(balls * indicesPerBall_); }

private:
    struct Vertex {
        float corner[2];
        float diameter;
        float center[3];
        float color[4];
        float emission[3];
        float terms[3];
    };

    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizeiptr vertexCapacity_ = 0;
    std::size_t indexedBalls_ = 0;  ///< Balls the index buffer has room for.
    std::size_t verticesPerBall_ = 0;
    std::size_t indicesPerBall_ = 0;
    std::vector<Vertex> vertices_;  ///< Kept between frames so the memory is reused.
};

}  // namespace vekt
