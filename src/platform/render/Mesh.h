#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Bounds.h"

namespace vekt {

struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

/// Triangles of one level of detail.
struct MeshLevel {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::size_t TriangleCount() const { return indices.size() / 3; }
};

/// Shape data shared by every renderer that names it. Built-in shapes follow the usual unit sizes: "sphere"
/// (diameter 1), "cube" (side 1), "cylinder" (diameter 1, height 2), "plane" (10 by 10 on XZ, facing up) and
/// "quad" (1 by 1 on XY, facing -Z); any other name is an OBJ file below the asset folder.
class Mesh {
public:
    std::string name;
    std::vector<MeshLevel> levels;  ///< Finest first; only spheres have more than one.
    Bounds bounds;

    /// The shared mesh for a name, built or read once; nullptr (the fault in *error) for an unknown name.
    static std::shared_ptr<const Mesh> Get(const std::string& name, std::string* error = nullptr);
    /// The coarsest level whose triangles still look round at the given height on screen, in pixels.
    int LevelForScreenSize(float pixels) const;
};

}  // namespace vekt
