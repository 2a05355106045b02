/*
 * Shades a sky at the corners of a screen grid and appends the grid to a vertex list as triangles,
 * leaving the colours between corners to the GL's interpolation. Each corner's colour depends only
 * on how steeply its view ray points up or down.
 */
#include "platform/render/FlatSky.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace vekt {

namespace {

// Fine enough that the linear steps between corners stay well inside one level of 8-bit colour.
constexpr int kSkyColumns = 16;
constexpr int kSkyRows = 96;

glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

// The sky shader's colour for the pixel ray through ndc.
glm::vec3 SkyAt(const Matrix4& inverse, float ndcX, float ndcY, const glm::vec3& horizon, const glm::vec3& top) {
    // Takes the pixel back to the near and far planes; each point needs its own divide by w before
    // their difference is a world direction.
    const glm::vec4 nearPoint = inverse * glm::vec4(ndcX, ndcY, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndcX, ndcY, 1.0f, 1.0f);
    const glm::vec3 dir = glm::normalize(glm::vec3(farPoint) / farPoint.w - glm::vec3(nearPoint) / nearPoint.w);
    // Both branches give the horizon colour at dir.y = 0, so they meet without a seam. Downwards,
    // the darkest shade is reached at dir.y = -1/3.
    if (dir.y >= 0.0f) return Mix(horizon, top, std::pow(std::min(dir.y, 1.0f), 0.6f));
    return Mix(horizon, horizon * 0.45f, std::clamp(-dir.y * 3.0f, 0.0f, 1.0f));
}

}  // namespace

void FlatSky::Build(const Matrix4& inverseViewProjection, const Color& horizon, const Color& top, int width,
                    int height, std::vector<FlatVertex>& out) {
    const glm::vec3 h(horizon.r, horizon.g, horizon.b);
    const glm::vec3 t(top.r, top.g, top.b);
    std::vector<FlatVertex> corners;
    corners.reserve((kSkyColumns + 1) * (kSkyRows + 1));
    for (int row = 0; row <= kSkyRows; ++row) {
        const float fy = static_cast<float>(row) / kSkyRows;
        for (int column = 0; column <= kSkyColumns; ++column) {
            const float fx = static_cast<float>(column) / kSkyColumns;
            const glm::vec3 c = SkyAt(inverseViewProjection, fx * 2.0f - 1.0f, fy * 2.0f - 1.0f, h, t);
            corners.push_back({fx * static_cast<float>(width), fy * static_cast<float>(height), 0.5f, 0.5f, c.r, c.g,
                               c.b, 1.0f});
        }
    }
    // Corners lie row by row, 17 to a row, so row 2, column 3 is number 37.
    const auto at = [&](int row, int column) {
        return corners[static_cast<std::size_t>(row * (kSkyColumns + 1) + column)];
    };
    for (int row = 0; row < kSkyRows; ++row) {
        for (int column = 0; column < kSkyColumns; ++column) {
            // Two triangles per cell, sharing the diagonal from its lower left to its upper right.
            out.insert(out.end(), {at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row, column),
                                   at(row + 1, column + 1), at(row + 1, column)});
        }
    }
}

}  // namespace vekt
