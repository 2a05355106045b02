/*
 * Turns prefab documents into shared read-only assets, and those into live copies. Load checks the
 * document's shape and caches the asset by path; Instantiate has SceneBuilder build the tree,
 * places its root and discards it if a fault was recorded. The overload without a position works
 * out the world placement from the root node and passes it on.
 */
#include "platform/scene/Prefab.h"

#include <cstdio>
#include <map>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabAsset.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace vekt {

namespace {
std::map<std::string, std::shared_ptr<const PrefabAsset>>& Cache() {
    static std::map<std::string, std::shared_ptr<const PrefabAsset>> cache;
    return cache;
}
}  // namespace

Prefab Prefab::Load(const std::string& assetPath, std::string* error) {
    std::vector<LoadError> errors;
    Prefab prefab = Load(assetPath, errors);
    // front() relies on the other Load adding at least one error whenever it answers an empty
    // prefab.
    if (!prefab && error) *error = errors.front().ToString();
    return prefab;
}

Prefab Prefab::Load(const std::string& assetPath, std::vector<LoadError>& errors) {
    auto& cache = Cache();
    if (auto it = cache.find(assetPath); it != cache.end()) return Prefab(it->second);
    Json doc;
    if (!ReadAssetJson(assetPath, doc, errors)) return {};
    if (!doc.is_object() || !doc.contains("root") || !doc["root"].is_object() || doc.size() != 1) {
        errors.push_back({assetPath, "", "a prefab is an object with one object \"root\""});
        return {};
    }
    Prefab prefab(std::make_shared<PrefabAsset>(PrefabAsset{assetPath, std::move(doc["root"])}));
    // Only a well-formed document is cached, so a path that failed is read again at the next Load.
    cache[assetPath] = prefab.asset_;
    return prefab;
}

void Prefab::ForgetLoaded() { Cache().clear(); }

Prefab Prefab::FromDocument(const Json& doc, const std::string& name, std::string* error) {
    if (!doc.is_object() || !doc.contains("root") || !doc["root"].is_object() || doc.size() != 1) {
        if (error) *error = name + ": /: a prefab is an object with one object \"root\"";
        return {};
    }
    // Not cached: each call makes its own asset, so two prefabs made from one document compare
    // unequal.
    return Prefab(std::make_shared<PrefabAsset>(PrefabAsset{name, doc["root"]}));
}

const std::string& Prefab::Path() const {
    static const std::string none;
    return asset_ ? asset_->path : none;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent) {
    if (!prefab) return nullptr;
    std::vector<LoadError> errors;
    GameObject* root = nullptr;
    SceneManager& scenes = SceneManager::Current();
    // This outer build stays open after BuildPrefab closes its own, so Awake finds the final
    // placement, and a faulty copy is queued for destruction before the build ends.
    scenes.BeginBuild();
    root = SceneBuilder::BuildPrefab(*prefab.Asset(), parent, errors);
    if (root) {
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    }
    if (!errors.empty() && root) {
        Destroy(root);
        root = nullptr;
    }
    scenes.EndBuild();
    for (const auto& e : errors) Log::Warn("vekt: %s\n", e.ToString().c_str());
    return root;
}

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    if (!prefab) return nullptr;
    const Json& root = prefab.Asset()->root;
    Vector3 position;
    Quaternion rotation;
    // Faults are dropped here because ApplyPlacement reads the same keys during the build and
    // reports them there.
    std::vector<LoadError> ignored;
    LoadContext ctx(prefab.Path(), ignored);
    const Location top;
    if (root.contains("position")) FieldCodec<Vector3>::Read(root["position"], position, ctx, top);
    if (root.contains("rotation")) FieldCodec<Quaternion>::Read(root["rotation"], rotation, ctx, top);
    if (parent) {
        // The file's values are relative to the parent, while the overload called below sets world
        // values.
        position = parent->transform().TransformPoint(position);
        rotation = parent->transform().rotation() * rotation;
    }
    return Instantiate(prefab, position, rotation, parent);
}

}  // namespace vekt
