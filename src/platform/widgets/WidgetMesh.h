#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/FlatVertex.h"

namespace vekt {

class Sprite;

/// What a run of triangles samples: a sprite's own picture, or a page of the glyph atlas (alpha only).
struct WidgetTexture {
    const Sprite* sprite = nullptr;
    int atlasPage = -1;
    bool operator==(const WidgetTexture&) const = default;
};

/// One corner of a widget triangle, in drawable pixels (origin bottom left) with its texture place.
using WidgetVertex = FlatVertex;

/// The triangles of every drawn widget of a frame, in drawing order, cut into runs that share a texture so
/// that each run is one draw call. Built without GL, so layout and geometry work headless.
class WidgetMesh {
public:
    struct Run {
        WidgetTexture texture;
        int first = 0;  ///< Index of the first vertex.
        int count = 0;  ///< Vertices, three a triangle.
    };

    void Clear();
    void Triangle(const WidgetTexture& texture, const WidgetVertex& a, const WidgetVertex& b, const WidgetVertex& c);
    /// An axis-aligned quad from corner p0 (bottom left) to p1 (top right); uv0 belongs to the top left corner.
    void Quad(const WidgetTexture& texture, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, const Color& color);

    /// Scales the texture places of a run's corners, for a picture that fills only part of its texture.
    void ScaleUvs(const Run& run, float uScale, float vScale);

    const std::vector<WidgetVertex>& Vertices() const { return vertices_; }
    const std::vector<Run>& Runs() const { return runs_; }

private:
    void Use(const WidgetTexture& texture);
    std::vector<WidgetVertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace vekt
