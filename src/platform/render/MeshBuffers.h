#pragma once

#include <epoxy/gl.h>

#include <map>
#include <utility>

#include "platform/render/Mesh.h"

namespace vekt {

/// One mesh level uploaded to the GL: its vertex array with the mesh attributes bound.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

/// The GL copies of mesh levels, made on first use and kept while the context lives.
class MeshBuffers {
public:
    MeshBuffers() = default;
    ~MeshBuffers();
    MeshBuffers(const MeshBuffers&) = delete;
    MeshBuffers& operator=(const MeshBuffers&) = delete;

    const GpuMesh& Get(const Mesh& mesh, int level);

private:
    std::map<std::pair<const Mesh*, int>, GpuMesh> meshes_;
};

}  // namespace vekt
