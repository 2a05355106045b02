#pragma once

#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/LoadError.h"

namespace vekt {

class GameObject;
struct PrefabAsset;

/// Deepest nesting of objects a build makes, counted through prefab copies; deeper data is refused.
inline constexpr int kMaxObjectDepth = 64;

/// Builds live objects from scene and prefab data in two passes: every object first, then references
/// and listeners. Awake runs once the whole build is connected.
class SceneBuilder {
public:
    /// Builds the scene file (a path below the asset folder) at the top level.
    static std::vector<LoadError> BuildSceneFile(const std::string& assetPath);
    /// Builds the objects of a scene document at the top level.
    static std::vector<LoadError> BuildScene(const Json& doc, const std::string& file);
    /// Builds one copy of a prefab under parent, or at the top level; nullptr when nothing could be built.
    static GameObject* BuildPrefab(const PrefabAsset& prefab, GameObject* parent, std::vector<LoadError>& errors);

private:
    /// depth is the nesting level of the object node (1 at the top level), counted through prefab copies.
    static GameObject* BuildObject(const Json& node, GameObject* parent, LoadContext& ctx, const Location& where,
                                   int depth);
    static void BuildComponent(const Json& node, GameObject& owner, LoadContext& ctx, const Location& where);
    static void ApplyPlacement(const Json& node, GameObject& object, LoadContext& ctx, const Location& where);
    /// Sets fields of components inside a prefab copy from the data that places it, so that references and
    /// listeners there resolve where the copy is placed (a button in a copied menu calling a scene object).
    static void ApplyOverrides(const Json& list, GameObject& root, LoadContext& ctx, const Location& where);
    /// Builds a prefab copy and completes its own references at once: they point only inside the copy.
    /// A prefab already being built around it is refused, with the chain of files.
    static GameObject* BuildPrefabInstance(const Json& node, GameObject* parent, LoadContext& ctx,
                                           const Location& where, int depth);
    /// Builds a copy whose root sits at the given depth inside the build of enclosing (none at the top).
    static GameObject* BuildPrefabCopy(const PrefabAsset& prefab, GameObject* parent, std::vector<LoadError>& errors,
                                       const LoadContext* enclosing, int depth);
};

/// Parses a JSON document from an asset file; faults name the file.
bool ReadAssetJson(const std::string& assetPath, Json& out, std::vector<LoadError>& errors);

}  // namespace vekt
