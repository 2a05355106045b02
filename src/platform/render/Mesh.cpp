/*
 * Supplies triangle shapes by name. A request goes through a cache; on a miss the name either
 * picks a procedural builder or is read as the path of an OBJ file, and the mesh gets its bounds
 * from its finest level. The procedural builders wind triangles counter-clockwise seen from
 * outside. Failures are cached as text beside a null mesh. The cache has no lock, so requests must
 * not overlap.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt {

namespace {

// The right and up vectors are half the sides, so a side of 1 needs vectors of length 0.5. Each
// call adds four vertices of its own, which keeps neighbouring faces from sharing a normal and
// looking rounded.
void AddQuad(MeshLevel& level, Vector3 center, Vector3 right, Vector3 up, Vector3 normal) {
    const auto base = static_cast<std::uint32_t>(level.vertices.size());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
        const Vector3 p = center + right * c[0] + up * c[1];
        level.vertices.push_back({{p.x, p.y, p.z}, {normal.x, normal.y, normal.z}, {(c[0] + 1) / 2, (c[1] + 1) / 2}});
    }
    // Counter-clockwise seen from the side the normal points to.
    const bool ccw = Vector3::Dot(Vector3::Cross(right, up), normal) > 0;
    const std::uint32_t order[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
    for (std::uint32_t i : order[ccw ? 0 : 1]) level.indices.push_back(base + i);
}

// Rows run from the top pole down. The last vertex of a row lies on the first but has u 1 instead
// of 0; with a shared vertex the last segment would run the whole texture backwards. Both counts
// divide, so neither may be zero.
MeshLevel Sphere(int segments, int rings) {
    MeshLevel level;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = v * Mathf::PI;
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float azimuth = u * 2.0f * Mathf::PI;
            const Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
            level.vertices.push_back({{n.x * 0.5f, n.y * 0.5f, n.z * 0.5f}, {n.x, n.y, n.z}, {u, 1.0f - v}});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // With 32 segments a row holds 33 vertices, so ring 1, segment 0 gives a = 33 and b =
            // 66, the vertex straight below.
            const std::uint32_t a = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            const std::uint32_t b = a + row;
            // The pole rows would give triangles of no area; each keeps one triangle per segment.
            if (r != 0) level.indices.insert(level.indices.end(), {a, a + 1, b});
            if (r != rings - 1) level.indices.insert(level.indices.end(), {a + 1, b + 1, b});
        }
    }
    return level;
}

MeshLevel Cube() {
    MeshLevel level;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        const Vector3 n = axes[a];
        // Taking the other two axes in cyclic order makes u cross v point along n, so AddQuad
        // keeps its plain winding for the positive face and reverses it for the negative one.
        const Vector3 u = axes[(a + 1) % 3] * 0.5f;
        const Vector3 v = axes[(a + 2) % 3] * 0.5f;
        AddQuad(level, n * 0.5f, u, v, n);
        AddQuad(level, n * -0.5f, u, v, -n);
    }
    return level;
}

MeshLevel Cylinder(int segments) {
    MeshLevel level;
    for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        const float a = u * 2.0f * Mathf::PI;
        const float x = std::cos(a), z = std::sin(a);
        level.vertices.push_back({{x * 0.5f, -1, z * 0.5f}, {x, 0, z}, {u, 0}});
        level.vertices.push_back({{x * 0.5f, 1, z * 0.5f}, {x, 0, z}, {u, 1}});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        // Wall vertices come in pairs, bottom then top, so segment s starts at 2 * s and shares
        // its far pair with the next segment.
        const std::uint32_t i = s * 2;
        level.indices.insert(level.indices.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
    }
    // The caps repeat the rim with normals along Y, since sharing the wall's vertices would shade
    // the edge as if it were rounded.
    for (float y : {-1.0f, 1.0f}) {
        const auto center = static_cast<std::uint32_t>(level.vertices.size());
        level.vertices.push_back({{0, y, 0}, {0, y, 0}, {0.5f, 0.5f}});
        for (int s = 0; s <= segments; ++s) {
            const float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * Mathf::PI;
            const float x = std::cos(a), z = std::sin(a);
            level.vertices.push_back({{x * 0.5f, y, z * 0.5f}, {0, y, 0}, {0.5f + x * 0.5f, 0.5f + z * 0.5f}});
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = center + 1 + s, b = a + 1;
            // A rising angle turns from +X to +Z, clockwise seen from above, so the top cap takes
            // its rim backwards.
            if (y > 0) {
                level.indices.insert(level.indices.end(), {center, b, a});
            } else {
                level.indices.insert(level.indices.end(), {center, a, b});
            }
        }
    }
    return level;
}

MeshLevel Plane() {
    MeshLevel level;
    AddQuad(level, {0, 0, 0}, {5, 0, 0}, {0, 0, -5}, {0, 1, 0});
    for (auto& v : level.vertices) {
        v.uv[0] *= 10.0f;
        v.uv[1] *= 10.0f;
    }
    return level;
}

MeshLevel Quad() {
    MeshLevel level;
    AddQuad(level, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    return level;
}

// Reads positions, texture coordinates, normals and polygon faces (as fans); other statements are skipped.
bool ReadObj(const std::string& text, MeshLevel& level, std::string& fault) {
    std::vector<Vector3> positions, normals;
    std::vector<std::pair<float, float>> uvs;
    // One vertex for each distinct trio of position, texture coordinate and normal. A cube with 8
    // positions and 6 normals therefore ends up with 24 vertices, not 8.
    std::map<std::tuple<int, int, int>, std::uint32_t> seen;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    // OBJ counts from 1, or back from the newest entry when negative: with 8 entries so far, 1
    // gives 0 and -1 gives 7.
    const auto resolve = [](int index, std::size_t count) {
        return index < 0 ? static_cast<int>(count) + index : index - 1;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "v" || kind == "vn") {
            Vector3 p;
            if (!(in >> p.x >> p.y >> p.z)) return fault = "line " + std::to_string(lineNo) + ": bad vector", false;
            (kind == "v" ? positions : normals).push_back(p);
        } else if (kind == "vt") {
            float u = 0, v = 0;
            if (!(in >> u >> v)) return fault = "line " + std::to_string(lineNo) + ": bad coordinate", false;
            uvs.emplace_back(u, v);
        } else if (kind == "f") {
            std::vector<std::uint32_t> face;
            std::string corner;
            while (in >> corner) {
                // "p", "p/t", "p//n" or "p/t/n"; an empty or missing part is 0, meaning none.
                int idx[3] = {0, 0, 0};
                std::istringstream parts(corner);
                std::string part;
                for (int k = 0; k < 3 && std::getline(parts, part, '/'); ++k) {
                    if (!part.empty()) idx[k] = std::atoi(part.c_str());
                }
                const int p = resolve(idx[0], positions.size());
                const int t = idx[1] ? resolve(idx[1], uvs.size()) : -1;
                const int n = idx[2] ? resolve(idx[2], normals.size()) : -1;
                // A corner needs a position, so a missing or unreadable one, which resolves to -1,
                // fails here, while -1 is allowed for the other two. The sizes are those read so
                // far, so a face can only name entries above it in the file.
                if (p < 0 || p >= static_cast<int>(positions.size()) || t >= static_cast<int>(uvs.size()) ||
                    n >= static_cast<int>(normals.size())) {
                    return fault = "line " + std::to_string(lineNo) + ": index out of range", false;
                }
                auto [it, added] = seen.try_emplace({p, t, n}, static_cast<std::uint32_t>(level.vertices.size()));
                if (added) {
                    const Vector3 pos = positions[static_cast<std::size_t>(p)];
                    const Vector3 nor = n >= 0 ? normals[static_cast<std::size_t>(n)] : Vector3{0, 1, 0};
                    const auto uv = t >= 0 ? uvs[static_cast<std::size_t>(t)] : std::pair<float, float>{0, 0};
                    level.vertices.push_back({{pos.x, pos.y, pos.z}, {nor.x, nor.y, nor.z}, {uv.first, uv.second}});
                }
                face.push_back(it->second);
            }
            // Five corners give 0-1-2, 0-2-3 and 0-3-4, which suits convex polygons; fewer than
            // three give nothing.
            for (std::size_t i = 2; i < face.size(); ++i) {
                level.indices.insert(level.indices.end(), {face[0], face[i - 1], face[i]});
            }
        }
    }
    if (level.indices.empty()) return fault = "no faces", false;
    return true;
}

Bounds BoundsOf(const MeshLevel& level) {
    // The box starts inside out so that the first vertex sets both ends. The result is centre and
    // half size: a cylinder from -1 to 1 in Y gives 0 and 1.
    Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector3 hi = -lo;
    for (const auto& v : level.vertices) {
        lo = {std::min(lo.x, v.position[0]), std::min(lo.y, v.position[1]), std::min(lo.z, v.position[2])};
        hi = {std::max(hi.x, v.position[0]), std::max(hi.y, v.position[1]), std::max(hi.z, v.position[2])};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

std::shared_ptr<Mesh> Build(const std::string& name, std::string& fault) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    if (name == "sphere") {
        // 1216, 440, 196, 80 and 36 triangles; as many sides round the equator as from pole to pole.
        mesh->levels = {Sphere(32, 20), Sphere(20, 12), Sphere(14, 8), Sphere(10, 5), Sphere(6, 4)};
    } else if (name == "cube") {
        mesh->levels = {Cube()};
    } else if (name == "cylinder") {
        mesh->levels = {Cylinder(24)};
    } else if (name == "plane") {
        mesh->levels = {Plane()};
    } else if (name == "quad") {
        mesh->levels = {Quad()};
    } else {
        const auto text = ReadTextFile(PathCombine(AssetFolder(), PathFromUtf8(name)));
        if (!text) {
            fault = name + ": no such mesh";
            return nullptr;
        }
        MeshLevel level;
        if (!ReadObj(*text, level, fault)) {
            fault = name + ": " + fault;
            return nullptr;
        }
        mesh->levels = {std::move(level)};
    }
    // One box serves all levels: the finest sphere has vertices on all three axes, so its box
    // reaches the full radius and the coarser ones fit inside.
    mesh->bounds = BoundsOf(mesh->levels.front());
    return mesh;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Get(const std::string& name, std::string* error) {
    // Faults are kept too, so a bad name costs one file read and one line on stderr, not one per frame.
    static std::map<std::string, std::pair<std::shared_ptr<const Mesh>, std::string>> cache;
    // A null mesh in an entry that was already there is a remembered failure and is not tried
    // again. The cache's own pointer keeps a mesh alive at one address, which MeshBuffers relies
    // on for its keys.
    auto [it, added] = cache.try_emplace(name);
    auto& [mesh, fault] = it->second;
    if (added) {
        mesh = Build(name, fault);
        if (!mesh && !error) Log::Warn("vekt: %s\n", fault.c_str());
    }
    if (!mesh && error) *error = fault;
    return mesh;
}

int Mesh::LevelForScreenSize(float pixels) const {
    // Least height in pixels for each level but the last: a ball under 70 pixels gets at most 80 triangles.
    static constexpr float kLeast[] = {280.0f, 140.0f, 70.0f, 12.0f};
    const int last = static_cast<int>(levels.size()) - 1;
    // A sphere 100 pixels high fails 280 and 140 but passes 70, so it gets level 2; under 12 it
    // gets the last. With a single level the loop never runs and the answer is 0.
    for (int i = 0; i < last && i < 4; ++i) {
        if (pixels >= kLeast[i]) return i;
    }
    return last;
}

}  // namespace vekt
