#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/core/Matrix4.h"
#include "platform/render/Bounds.h"

namespace vekt {

class Camera;
class Material;
class Mesh;
class MeshRenderer;

/// Instances drawn in one call: one mesh level with one material.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    int level = 0;
    const Material* material = nullptr;  ///< Null draws plain white.
    bool sphere = false;                 ///< Drawn as a flat outline per ball shaded as the exact sphere.
    std::vector<Matrix4> models;
    /// One per model where the batch holds balls of several materials (then `material` is null).
    std::vector<const Material*> materials;
    std::vector<float> distances;  ///< From the eye, one per model (main view only).
    float nearest = 0;             ///< The least of the distances.
};

/// The view one frame is drawn from.
struct ViewSetup {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 eye{};
    float tanHalfFov = 0.577f;
    int heightPixels = 1;
};

/// What one frame draws, gathered from the live renderers: batches for the main view, batches for the shadow
/// map, each renderer's visibility to any camera, and the box around everything the main view sees.
class DrawList {
public:
    /// Gathers the frame; `hasView` false draws nothing but still updates visibility (no camera at all).
    void Build(const ViewSetup& main, bool hasView, float aspect);

    const std::vector<DrawBatch>& Opaque() const { return opaque_; }
    /// See-through batches, farthest first.
    const std::vector<DrawBatch>& Transparent() const { return transparent_; }
    const std::vector<DrawBatch>& ShadowCasters() const { return casters_; }
    /// The box around every renderer in view; empty extents when none is.
    const Bounds& VisibleBounds() const { return visibleBounds_; }
    bool AnyVisible() const { return anyVisible_; }
    /// The box around the shadow casters of a level's size, leaving out ground planes and other expanses whose
    /// shadows fall on nothing; meaningful when HasLevel.
    const Bounds& LevelBounds() const { return levelBounds_; }
    bool HasLevel() const { return hasLevel_; }

    /// Tells the renderers whose visibility changed in the last Build, through their objects' components.
    void SendVisibilityNotices();

private:
    /// A renderer that is not instanced is a batch of its own, keyed by itself.
    using Key = std::tuple<const Mesh*, int, const Material*, const MeshRenderer*, bool>;
    /// Moves the batches into a list; in an order other than None, the models within each batch and the
    /// batches themselves are ordered by distance.
    enum class Order { None, NearFirst, FarFirst };
    static void Flush(std::map<Key, DrawBatch>& from, std::vector<DrawBatch>& to, Order order);

    std::vector<DrawBatch> opaque_;
    std::vector<DrawBatch> transparent_;
    std::vector<DrawBatch> casters_;
    std::vector<std::pair<MeshRenderer*, bool>> changed_;
    Bounds visibleBounds_;
    bool anyVisible_ = false;
    Bounds levelBounds_;
    bool hasLevel_ = false;
};

}  // namespace vekt
