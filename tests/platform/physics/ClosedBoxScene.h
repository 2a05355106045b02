#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace vekt {

/// A closed wooden box, 8 x 10 x 8 inside with walls 0.2 thick, and rubber balls of radius 0.25 dropped into it in
/// layers. Its slabs are children of "Box/Body", the part that is shaken; the tests and the benchmarks (which build
/// the same box in a bare Bullet world) share it. As a level's container, each slab collides as a box thickened
/// outward beyond what it draws, so that a ball pressed into it is pushed back inside.
namespace closed_box {

inline constexpr float kHalfWidth = 4.0f;  ///< Centre of each side wall; the inside face is half a wall nearer.
inline constexpr float kHeight = 10.0f;
inline constexpr float kWall = 0.2f;
inline constexpr float kBallRadius = 0.25f;
inline constexpr float kRubberFriction = 0.8f, kRubberBounciness = 0.8f;
inline constexpr float kWoodFriction = 0.5f, kWoodBounciness = 0.2f;
/// How much thicker each slab collides than it is, all of it on its outer side, as a level's walls and floors.
inline constexpr float kOuterThickness = 0.2f;

struct Slab {
    const char* name;
    Vector3 center;
    Vector3 size;
    Vector3 outward;  ///< Unit normal of its outer face.

    /// Grown outward, and along its face on both sides by as much, so that the slabs close the corners too.
    Vector3 ColliderSize() const {
        const Vector3 across{std::fabs(outward.x), std::fabs(outward.y), std::fabs(outward.z)};
        return size + across * kOuterThickness + (Vector3{1, 1, 1} - across) * (2 * kOuterThickness);
    }
    /// The collider's centre relative to the slab's.
    Vector3 ColliderCenter() const { return outward * (kOuterThickness / 2); }
};

inline std::vector<Slab> Slabs() {
    const float w = 2 * kHalfWidth + kWall;
    return {{"Floor", {0, -kWall / 2, 0}, {w, kWall, w}, {0, -1, 0}},
            {"Lid", {0, kHeight + kWall / 2, 0}, {w, kWall, w}, {0, 1, 0}},
            {"N", {0, kHeight / 2, kHalfWidth}, {w, kHeight, kWall}, {0, 0, 1}},
            {"S", {0, kHeight / 2, -kHalfWidth}, {w, kHeight, kWall}, {0, 0, -1}},
            {"E", {kHalfWidth, kHeight / 2, 0}, {kWall, kHeight, w}, {1, 0, 0}},
            {"W", {-kHalfWidth, kHeight / 2, 0}, {kWall, kHeight, w}, {-1, 0, 0}}};
}

/// A trigger volume near the lid, like a level's overflow detector; the balls stay below it.
inline constexpr Vector3 kDetectorCenter{0, kHeight - 1.0f, 0};
inline constexpr Vector3 kDetectorSize{7.0f, 0.5f, 7.0f};

inline std::string Vec(Vector3 v) {
    return "[" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + "]";
}

/// Scene text of the box; bodyComponents (JSON objects, comma-led) go on Box/Body, the shaken part.
inline std::string SceneText(const std::string& bodyComponents = "") {
    std::string slabs;
    for (const Slab& s : Slabs()) {
        if (!slabs.empty()) slabs += ",";
        slabs += std::string(R"({"name":")") + s.name + R"(","position":)" + Vec(s.center) +
                 R"(,"components":[{"type":"BoxCollider","size":)" + Vec(s.ColliderSize()) +
                 R"(,"center":)" + Vec(s.ColliderCenter()) + R"(,"material":"physics/wood.json"}]})";
    }
    return R"({"objects":[{"name":"Box","children":[{"name":"Body","components":[)" +
           (bodyComponents.empty() ? std::string() : bodyComponents.substr(1)) + R"(],"children":[)" + slabs +
           R"(,{"name":"Detector","position":)" + Vec(kDetectorCenter) +
           R"(,"components":[{"type":"BoxCollider","isTrigger":true,"size":)" + Vec(kDetectorSize) + "}]}]}]}]}";
}

/// Prefab text of one ball, of radius kBallRadius unless given.
inline std::string BallText(float radius = kBallRadius) {
    const std::string scale = std::to_string(2 * radius);
    return R"({"root":{"name":"Ball","scale":[)" + scale + "," + scale + "," + scale + R"(],"components":[
        {"type":"SphereCollider","material":"physics/rubber.json"},{"type":"Rigidbody"}]}})";
}

/// Where ball i starts: layers of 14 x 14, each a little offset from the one below so the pile does not stand.
inline Vector3 BallStart(int i) {
    const int layer = i / 196;
    const int cell = i % 196;
    return {-3.4f + 0.52f * static_cast<float>(cell % 14) + 0.02f * static_cast<float>(layer % 3),
            0.4f + 0.6f * static_cast<float>(layer), -3.4f + 0.52f * static_cast<float>(cell / 14)};
}

/// Whether a ball's centre is inside the box whose body has the given world pose.
inline bool Inside(Vector3 ball, Vector3 bodyPosition, Quaternion bodyRotation = Quaternion::Identity()) {
    const Vector3 p = bodyRotation.Inverse() * (ball - bodyPosition);
    const float limit = kHalfWidth + kWall;
    return std::fabs(p.x) < limit && std::fabs(p.z) < limit && p.y > -kWall && p.y < kHeight + kWall;
}

}  // namespace closed_box
}  // namespace vekt
