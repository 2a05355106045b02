#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/scene/LoadError.h"

namespace vekt {

class GameObject;
struct PrefabAsset;

/// Scene data for one object tree, not a live object; Instantiate builds copies of it.
class Prefab {
public:
    Prefab() = default;
    /// Loads (once, then cached) a prefab file by its path below the asset folder.
    static Prefab Load(const std::string& assetPath, std::string* error = nullptr);
    /// As Load, with what is wrong added to errors.
    static Prefab Load(const std::string& assetPath, std::vector<LoadError>& errors);

    /// A prefab made from a document {"root": {...}} in memory; name stands for its path in messages.
    static Prefab FromDocument(const nlohmann::json& doc, const std::string& name, std::string* error = nullptr);
    /// Drops the loaded prefabs, so that the next Load reads its file again; prefabs held elsewhere stay valid.
    static void ForgetLoaded();

    const std::string& Path() const;
    const PrefabAsset* Asset() const { return asset_.get(); }
    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const Prefab& other) const { return asset_ == other.asset_; }

private:
    explicit Prefab(std::shared_ptr<const PrefabAsset> asset) : asset_(std::move(asset)) {}
    std::shared_ptr<const PrefabAsset> asset_;
};

/// Builds a copy of the prefab at the top level (or under parent); its Awake runs before this returns.
/// References inside the prefab point into the copy. Answers nullptr, with one line on stderr, on bad data.
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        GameObject* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);

}  // namespace vekt
