#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace vekt {

namespace {

// Bodies are drawn between their last two physics steps; everything else where its transform is.
Matrix4 ModelMatrix(const MeshRenderer& renderer) {
    const Transform& t = renderer.transform();
    Vector3 position;
    Quaternion rotation;
    if (PhysicsWorld::HasCurrent() &&
        PhysicsWorld::Current().InterpolatedPose(renderer.gameObject(), position, rotation)) {
        return MakeTrs(position, rotation, t.lossyScale());
    }
    return t.LocalToWorld();
}

Bounds Union(const Bounds& a, const Bounds& b) {
    const Vector3 lo{std::min(a.Min().x, b.Min().x), std::min(a.Min().y, b.Min().y), std::min(a.Min().z, b.Min().z)};
    const Vector3 hi{std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y), std::max(a.Max().z, b.Max().z)};
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool SeeThrough(const Material* material) { return material && material->color.a < 0.999f; }

// Spheres are drawn as flat outlines shaded as exact spheres, at every size: two triangles each instead of up to
// twelve hundred, rounder, and the cost of a large ball is its pixels alone. Only evenly scaled ones qualify, and
// only untextured ones in the main view, since the outline carries no texture coordinates of the ball. Their
// batches are keyed by this level.
constexpr int kOutlineLevel = 3;

// Casters no wider than this are part of a level; wider ones are grounds and backdrops.
constexpr float kLevelReach = 25.0f;

bool EvenScale(const Matrix4& m) {
    const float x = glm::length(glm::vec3(m[0])), y = glm::length(glm::vec3(m[1])), z = glm::length(glm::vec3(m[2]));
    return std::max({x, y, z}) <= std::min({x, y, z}) * 1.01f;
}

}  // namespace

void DrawList::Flush(std::map<Key, DrawBatch>& from, std::vector<DrawBatch>& to, Order order) {
    to.clear();
    to.reserve(from.size());
    for (auto& [key, batch] : from) {
        if (order != Order::None && batch.models.size() > 1) {
            std::vector<std::size_t> index(batch.models.size());
            for (std::size_t i = 0; i < index.size(); ++i) index[i] = i;
            const auto& d = batch.distances;
            std::sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
                return order == Order::NearFirst ? d[a] < d[b] : d[a] > d[b];
            });
            std::vector<Matrix4> models(index.size());
            std::vector<float> distances(index.size());
            std::vector<const Material*> materials(batch.materials.empty() ? 0 : index.size());
            for (std::size_t i = 0; i < index.size(); ++i) {
                models[i] = batch.models[index[i]];
                distances[i] = d[index[i]];
                if (!materials.empty()) materials[i] = batch.materials[index[i]];
            }
            batch.models = std::move(models);
            batch.distances = std::move(distances);
            batch.materials = std::move(materials);
        }
        to.push_back(std::move(batch));
    }
    if (order == Order::None) return;
    std::sort(to.begin(), to.end(), [order](const DrawBatch& a, const DrawBatch& b) {
        return order == Order::NearFirst ? a.nearest < b.nearest : a.nearest > b.nearest;
    });
}

void DrawList::Build(const ViewSetup& main, bool hasView, float aspect) {
    std::vector<Frustum> cameras;
    for (Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled()) {
            cameras.emplace_back(camera->ProjectionMatrix(aspect) * camera->ViewMatrix());
        }
    }
    const Frustum mainFrustum(main.projection * main.view);
    std::map<Key, DrawBatch> opaque, transparent, casters;
    changed_.clear();
    anyVisible_ = false;
    hasLevel_ = false;
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        if (renderer->gameObject().IsPendingDestroy()) continue;
        const bool active = renderer->IsActiveAndEnabled();
        const auto mesh = active ? Mesh::Get(renderer->mesh) : nullptr;
        Matrix4 model(1.0f);
        Bounds bounds;
        bool seen = false;
        if (mesh) {
            model = ModelMatrix(*renderer);
            bounds = mesh->bounds.Transformed(model);
            seen = std::any_of(cameras.begin(), cameras.end(), [&](const Frustum& f) { return f.Intersects(bounds); });
        }
        if (seen != renderer->visible_) {
            renderer->visible_ = seen;
            changed_.emplace_back(renderer, seen);
        }
        if (!mesh || !hasView) continue;
        const float distance = std::max(Vector3::Distance(bounds.center, main.eye), 1e-3f);
        const float size = 2.0f * std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
        const float pixels = size / (2.0f * distance * main.tanHalfFov) * static_cast<float>(main.heightPixels);
        const int level = mesh->LevelForScreenSize(pixels);
        const Material* material = renderer->material.get();
        const MeshRenderer* own = renderer->instanced ? nullptr : renderer;
        const bool round = mesh->name == "sphere" && EvenScale(model);
        if (renderer->castShadows) {
            // Shadows are soft-edged and seen at a slant; coarser levels keep the extra pass cheap.
            const int shadowLevel = std::min(level + 2, static_cast<int>(mesh->levels.size()) - 1);
            const bool outline = round;
            const int keyLevel = outline ? kOutlineLevel : shadowLevel;
            if (std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z}) <= kLevelReach) {
                levelBounds_ = hasLevel_ ? Union(levelBounds_, bounds) : bounds;
                hasLevel_ = true;
            }
            DrawBatch& b = casters[{mesh.get(), keyLevel, nullptr, own, outline}];
            b.mesh = mesh.get();
            b.level = keyLevel;
            b.sphere = outline;
            b.models.push_back(model);
        }
        if (!mainFrustum.Intersects(bounds)) continue;
        visibleBounds_ = anyVisible_ ? Union(visibleBounds_, bounds) : bounds;
        anyVisible_ = true;
        const bool seeThrough = SeeThrough(material);
        const bool outline = round && !seeThrough && !(material && !material->texture.empty());
        const int keyLevel = outline ? kOutlineLevel : level;
        // Balls of all materials share one batch, so that all of them are drawn nearest first and few hidden
        // pixels are shaded.
        const Material* keyMaterial = outline ? nullptr : material;
        DrawBatch& b = (seeThrough ? transparent : opaque)[{mesh.get(), keyLevel, keyMaterial, own, outline}];
        b.mesh = mesh.get();
        b.level = keyLevel;
        b.sphere = outline;
        if (outline) {
            b.materials.push_back(material);
        } else {
            b.material = material;
        }
        b.nearest = b.models.empty() ? distance : std::min(b.nearest, distance);
        b.models.push_back(model);
        b.distances.push_back(distance);
    }
    if (!anyVisible_) visibleBounds_ = {};
    if (!hasLevel_) levelBounds_ = {};
    // Near surfaces first, so hidden ones fail the depth test before they are shaded.
    Flush(opaque, opaque_, Order::NearFirst);
    Flush(transparent, transparent_, Order::FarFirst);
    Flush(casters, casters_, Order::None);
}

void DrawList::SendVisibilityNotices() {
    for (const auto& [renderer, visible] : changed_) {
        // A handler may add components; walk a copy of the list as it stood.
        std::vector<Ref<Component>> targets;
        for (const auto& component : renderer->gameObject().components()) targets.emplace_back(component.get());
        for (const auto& target : targets) {
            Component* c = target.Get();
            if (!c || !c->IsActiveAndEnabled()) continue;
            if (visible) {
                c->OnBecameVisible();
            } else {
                c->OnBecameInvisible();
            }
        }
    }
    changed_.clear();
}

}  // namespace vekt
