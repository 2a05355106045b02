/*
 * Uploads mesh levels to GL buffers on first request and hands back the same copy afterwards.
 * Copies are keyed by the mesh's address and the level, so a mesh must stay alive and unchanged as
 * long as they are in use. They are kept until the destructor, which needs their GL context to be
 * current.
 */
#include "platform/render/MeshBuffers.h"

#include <cstddef>

namespace vekt {

MeshBuffers::~MeshBuffers() {
    for (auto& [key, gpu] : meshes_) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
    }
}

const GpuMesh& MeshBuffers::Get(const Mesh& mesh, int level) {
    // Map entries do not move, so a returned reference stays good while other meshes are added.
    auto [it, added] = meshes_.try_emplace({&mesh, level});
    if (!added) return it->second;
    const MeshLevel& data = mesh.levels[static_cast<std::size_t>(level)];
    GpuMesh& gpu = it->second;
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indexBuffer);
    // The vertex array remembers this binding, so it has to be made after the array is bound and
    // left alone until the array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Instance columns come from the shared instance buffer; their pointers are set per draw.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribDivisor(3 + column, 1);
    }
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(data.indices.size());
    return gpu;
}

}  // namespace vekt
