/*
 * Turns the balls of a frame into one stream of plain vertices, each repeating its ball's centre,
 * size and surface. Upload has to come before Bind: it creates the GL objects on first use, fills
 * the vertex buffer anew and extends the index buffer only when more balls arrive than it covers.
 * Bind then picks the ball a draw starts from by moving the attribute pointers.
 */
#include "platform/render/BallBuffer.h"

#include <cstddef>
#include <cstdint>
#include <glm/geometric.hpp>

#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "platform/render/SurfaceTerms.h"

namespace vekt {

BallBuffer::~BallBuffer() {
    // Upload creates all three objects together, so a zero vao_ means there is nothing to delete.
    if (!vao_) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void BallBuffer::Upload(const std::vector<const DrawBatch*>& batches, const Mesh& outline) {
    const MeshLevel& shape = outline.levels.front();
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vao_);
        for (GLuint attribute : {0u, 1u, 2u, 3u, 4u, 6u}) glEnableVertexAttribArray(attribute);
        // The counts are taken once, so later uploads have to pass an outline with the same number
        // of vertices and indices.
        verticesPerBall_ = shape.vertices.size();
        indicesPerBall_ = shape.indices.size();
    }
    vertices_.clear();
    for (const DrawBatch* batch : batches) {
        for (std::size_t i = 0; i < batch->models.size(); ++i) {
            const Matrix4& model = batch->models[i];
            // The length of the first column is the scale along x whatever the rotation; it stands
            // for all axes, so the model has to be evenly scaled.
            const float diameter = glm::length(glm::vec3(model[0]));
            // When materials is filled it runs parallel to models; otherwise the whole batch
            // shares one material.
            const SurfaceTerms s = SurfaceTerms::Of(batch->materials.empty() ? batch->material : batch->materials[i]);
            for (const MeshVertex& v : shape.vertices) {
                vertices_.push_back({{v.position[0], v.position[1]},
                                     diameter,
                                     {model[3].x, model[3].y, model[3].z},
                                     {s.color[0], s.color[1], s.color[2], s.color[3]},
                                     {s.emission[0], s.emission[1], s.emission[2]},
                                     {s.shininess, s.specular, s.metallic}});
            }
        }
    }
    const std::size_t balls = vertices_.size() / verticesPerBall_;
    glBindVertexArray(vao_);
    // The indices depend only on a ball's place in the buffer, so they outlive the frame. Doubling
    // keeps rebuilds rare: 100 balls make room for 200, and the next rebuild comes at 201.
    if (balls > indexedBalls_) {
        indexedBalls_ = balls * 2;
        std::vector<std::uint32_t> indices;
        indices.reserve(indexedBalls_ * indicesPerBall_);
        for (std::size_t ball = 0; ball < indexedBalls_; ++ball) {
            const auto first = static_cast<std::uint32_t>(ball * verticesPerBall_);
            for (std::uint32_t index : shape.indices) indices.push_back(first + index);
        }
        // The vertex array records this binding, so vao_ has to be bound here.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // A fresh store each frame lets the GL keep drawing from last frame's while this one fills.
    if (bytes > vertexCapacity_) vertexCapacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, vertexCapacity_, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
}

// Indices count from 0, so the pointers skip the earlier balls instead: with 4 vertices of 64
// bytes per ball, first = 10 gives a base of 2560 bytes. The vertex array stays bound for the
// caller's draw.
void BallBuffer::Bind(std::size_t first) {
    glBindVertexArray(vao_);
    // glVertexAttribPointer takes its data from the buffer bound here, so this has to come first.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const std::size_t base = first * verticesPerBall_ * sizeof(Vertex);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Vertex, corner)));
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Vertex, diameter)));
    glVertexAttribPointer(6, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Vertex, center)));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Vertex, color)));
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Vertex, emission)));
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Vertex, terms)));
}

}  // namespace vekt
