/*
 * Collects triangles in one vertex list and groups neighbours with the same texture into runs.
 * Quad goes through Triangle, which calls Use first so that the last run is the one its three
 * vertices belong to.
 */
#include "platform/widgets/WidgetMesh.h"

namespace vekt {

void WidgetMesh::Clear() {
    vertices_.clear();
    runs_.clear();
}

void WidgetMesh::Use(const WidgetTexture& texture) {
    // Only the last run is compared, so textures A, B, A make three runs; merging the two A runs
    // would change the drawing order.
    if (runs_.empty() || !(runs_.back().texture == texture)) {
        runs_.push_back(Run{texture, static_cast<int>(vertices_.size()), 0});
    }
}

void WidgetMesh::Triangle(const WidgetTexture& texture, const WidgetVertex& a, const WidgetVertex& b,
                          const WidgetVertex& c) {
    Use(texture);
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    runs_.back().count += 3;
}

void WidgetMesh::Quad(const WidgetTexture& texture, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1,
                      const Color& color) {
    // Positions grow upwards but v grows downwards, so the bottom corners take uv1.y.
    const WidgetVertex bl{p0.x, p0.y, uv0.x, uv1.y, color.r, color.g, color.b, color.a};
    const WidgetVertex br{p1.x, p0.y, uv1.x, uv1.y, color.r, color.g, color.b, color.a};
    const WidgetVertex tr{p1.x, p1.y, uv1.x, uv0.y, color.r, color.g, color.b, color.a};
    const WidgetVertex tl{p0.x, p1.y, uv0.x, uv0.y, color.r, color.g, color.b, color.a};
    Triangle(texture, bl, br, tr);
    Triangle(texture, bl, tr, tl);
}

void WidgetMesh::ScaleUvs(const Run& run, float uScale, float vScale) {
    // Multiplies in place, so a second call for the same run would scale it twice.
    for (int i = run.first; i < run.first + run.count; ++i) {
        vertices_[static_cast<std::size_t>(i)].u *= uScale;
        vertices_[static_cast<std::size_t>(i)].v *= vScale;
    }
}

}  // namespace vekt
