/*
 * Builds live objects from scene and prefab JSON in two passes. BuildObject walks the nodes
 * recursively, creating objects and components and reading their fields; work that needs the whole
 * tree is queued on the LoadContext and run once the tree stands. A node with a "prefab" key
 * becomes a nested build with a context of its own, linked to the enclosing one. Faults are
 * collected, not thrown, and the walk goes on so that one load reports many of them. BuildScene
 * destroys a faulty result itself, while BuildPrefab leaves that to its caller.
 */
#include "platform/scene/SceneBuilder.h"

#include <set>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabAsset.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/JsonRecord.h"

namespace vekt {

namespace {

const std::set<std::string> kObjectKeys = {"name", "active", "position", "rotation", "scale", "components", "children"};
// An instance takes no "components" or "children" of its own: its content comes from the prefab,
// and changes to components go through "overrides".
const std::set<std::string> kInstanceKeys = {"prefab", "name", "active", "position", "rotation", "scale", "overrides"};

/// Holds Awake back until the build is complete, however it ends.
struct BuildScope {
    // Scopes nest: a prefab placed in a scene opens one inside the scene's, so BeginBuild and
    // EndBuild must pair up at each level.
    BuildScope() { SceneManager::Current().BeginBuild(); }
    ~BuildScope() { SceneManager::Current().EndBuild(); }
};

/// The files being built around ctx, outermost first, and then next, from where next first appears; empty
/// when next is not among them.
std::string CycleThrough(const LoadContext& ctx, const std::string& next) {
    std::vector<const std::string*> files;
    for (const LoadContext* at = &ctx; at; at = at->Enclosing()) files.push_back(&at->File());
    std::string chain;
    bool inCycle = false;
    // The list was gathered from the innermost file outwards, so it is read backwards. If scene S
    // is building A, A is building B, and B asks for A, then S is skipped and the result is "A ->
    // B -> A".
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        inCycle = inCycle || **it == next;
        if (inCycle) chain += **it + " -> ";
    }
    return inCycle ? chain + next : std::string();
}

}  // namespace

bool ReadAssetJson(const std::string& assetPath, Json& out, std::vector<LoadError>& errors) {
    const auto text = ReadTextFile(PathCombine(AssetFolder().string(), assetPath));
    if (!text) {
        errors.push_back({assetPath, "", "cannot read the file"});
        return false;
    }
    bool tooDeep = false;
    // The callback sees the depth of a container as it opens; anything deeper is dropped unbuilt.
    const auto limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kJsonMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    out = Json::parse(*text, limitDepth, false);
    // Tested before is_discarded, because a parse cut short by the callback would otherwise be
    // reported as bad syntax or pass as an empty value. It also keeps such a document away from
    // the second parse, which has no depth limit.
    if (tooDeep) {
        out = Json();
        errors.push_back({assetPath, "", "JSON nested deeper than " + std::to_string(kJsonMaxDepth) + " levels"});
        return false;
    }
    if (out.is_discarded()) {
        // Parse again with exceptions only to learn where the fault is.
        try {
            const Json again = Json::parse(*text);
        } catch (const Json::parse_error& e) {
            errors.push_back({assetPath, "byte " + std::to_string(e.byte), "not valid JSON"});
            return false;
        }
        // Covers a second parse that throws nothing. Every false answer thus comes with an error,
        // which Prefab::Load counts on when it takes the first one.
        errors.push_back({assetPath, "", "not valid JSON"});
        return false;
    }
    return true;
}

std::vector<LoadError> SceneBuilder::BuildSceneFile(const std::string& assetPath) {
    std::vector<LoadError> errors;
    Json doc;
    if (!ReadAssetJson(assetPath, doc, errors)) return errors;
    return BuildScene(doc, assetPath);
}

std::vector<LoadError> SceneBuilder::BuildScene(const Json& doc, const std::string& file) {
    std::vector<LoadError> errors;
    LoadContext ctx(file, errors);
    const Location top;
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        ctx.Error(top, "a scene is an object with a list \"objects\"");
        return errors;
    }
    for (const auto& [key, value] : doc.items()) {
        // An unknown key does not stop the build, but it does count as a fault, so the scene is
        // discarded at the end.
        if (key != "objects") ctx.Error(top / key, "unknown key");
    }
    std::vector<GameObject*> built;
    {
        BuildScope scope;
        const Json& objects = doc["objects"];
        const Location objectsAt = top / "objects";
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (GameObject* o = BuildObject(objects[i], nullptr, ctx, objectsAt / i, 1)) built.push_back(o);
        }
        // Set only after the loop, so that deferred references can reach objects listed later in
        // the file than the one that names them.
        ctx.sceneRoots = built;
        ctx.RunDeferred();
        // Checked after RunDeferred, since the second pass can add faults too. The objects are
        // queued for destruction while the scope still holds Awake back.
        if (ctx.HasErrors()) {
            // A scene with faults is not started: nothing of it wakes.
            for (GameObject* o : built) Destroy(o);
        }
    }
    // Placed outside the block so that EndBuild has run before the queued objects are flushed.
    if (ctx.HasErrors()) SceneManager::Current().FlushDestroyed();
    return errors;
}

GameObject* SceneBuilder::BuildPrefab(const PrefabAsset& prefab, GameObject* parent, std::vector<LoadError>& errors) {
    // A root can come back together with errors, so the caller must look at both. No file encloses
    // this one, and its root counts as depth 1.
    return BuildPrefabCopy(prefab, parent, errors, nullptr, 1);
}

GameObject* SceneBuilder::BuildPrefabCopy(const PrefabAsset& prefab, GameObject* parent, std::vector<LoadError>& errors,
                                          const LoadContext* enclosing, int depth) {
    // A context of its own makes references resolve from this copy's root instead of the enclosing
    // scene, and makes faults name the prefab's file.
    LoadContext ctx(prefab.path, errors, enclosing);
    BuildScope scope;
    const Location top;
    GameObject* root = BuildObject(prefab.root, parent, ctx, top / "root", depth);
    if (!root) return nullptr;
    // Must precede RunDeferred, whose work resolves paths through scopeRoot. A nested copy
    // finishes its second pass here, before that of the file that places it.
    ctx.scopeRoot = root;
    ctx.RunDeferred();
    return root;
}

GameObject* SceneBuilder::BuildPrefabInstance(const Json& node, GameObject* parent, LoadContext& ctx,
                                              const Location& where, int depth) {
    for (const auto& [key, value] : node.items()) {
        if (!kInstanceKeys.count(key)) ctx.Error(where / key, "unknown key of a prefab instance");
    }
    // BuildObject comes here only when the key is present; operator[] on a const Json requires
    // that.
    if (!node["prefab"].is_string()) {
        ctx.Error(where / "prefab", "expected the path of a prefab");
        return nullptr;
    }
    const std::string path = node["prefab"].get<std::string>();
    std::string error;
    const Prefab prefab = Prefab::Load(path, &error);
    if (!prefab) {
        ctx.Error(where / "prefab", error);
        return nullptr;
    }
    // Load reads just the one file, so a cycle does no harm until the copy is built. The depth
    // limit alone would not end it: a copy's root keeps the depth of the instance node, so a
    // prefab whose root is an instance of itself would recurse without getting deeper.
    if (const std::string cycle = CycleThrough(ctx, path); !cycle.empty()) {
        ctx.Error(where / "prefab", "prefab cycle: " + cycle);
        return nullptr;
    }
    std::vector<LoadError> inner;
    GameObject* root = BuildPrefabCopy(*prefab.Asset(), parent, inner, &ctx, depth);
    // Each inner fault is wrapped with the place of the instance, so the message names both files:
    // where the prefab was placed, then the file and pointer inside it.
    for (auto& e : inner) ctx.Error(where, e.ToString());
    if (!root) return nullptr;
    if (node.contains("name")) FieldCodec<std::string>::Read(node["name"], root->name, ctx, where / "name");
    // Applied to the finished copy, so the instance's keys win over the prefab's and absent keys
    // keep the prefab's values. Values are read with the enclosing file's context, not the copy's.
    ApplyPlacement(node, *root, ctx, where);
    if (node.contains("overrides")) ApplyOverrides(node["overrides"], *root, ctx, where / "overrides");
    return root;
}

void SceneBuilder::ApplyOverrides(const Json& list, GameObject& root, LoadContext& ctx, const Location& where) {
    if (!list.is_array()) return ctx.Error(where, "expected a list of overrides");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const Location at = where / i;
        if (!entry.is_object() || !entry.contains("component") || !entry["component"].is_string()) {
            ctx.Error(at, "an override is an object with a \"component\"");
            continue;
        }
        // Without an "object" the path stays empty and the entry addresses the root of the copy.
        const std::string path = entry.contains("object") && entry["object"].is_string()
                                     ? entry["object"].get<std::string>()
                                     : std::string();
        GameObject* object = path.empty() ? &root : root.Find(path);
        if (!object) {
            ctx.Error(at / "object", "no object \"" + path + "\" in the prefab");
            continue;
        }
        const std::string typeName = entry["component"].get<std::string>();
        const TypeInfo* info = ComponentRegistry::Instance().Find(typeName);
        // An unknown type and a known type that the object lacks both end up as null and share one
        // message.
        Component* component = info ? codec_detail::FindComponentByType(*object, *info) : nullptr;
        if (!component) {
            ctx.Error(at / "component", "no " + typeName + " on \"" + path + "\"");
            continue;
        }
        for (const auto& [key, value] : entry.items()) {
            if (key == "object" || key == "component") continue;
            // info is not null here, since a component is found only through it.
            const FieldInfo* field = info->FindField(key);
            if (!field) {
                ctx.Error(at / key, "unknown field of " + typeName);
                continue;
            }
            field->read(*component, value, ctx, at / key);
        }
    }
}

void SceneBuilder::ApplyPlacement(const Json& node, GameObject& object, LoadContext& ctx, const Location& where) {
    Transform& t = object.transform();
    if (node.contains("position")) {
        // Starts from the present value, so whatever Read leaves unwritten is kept; rotation and
        // scale do the same. All three are local to the parent, unlike the world placement that
        // Instantiate sets.
        Vector3 p = t.localPosition();
        FieldCodec<Vector3>::Read(node["position"], p, ctx, where / "position");
        t.SetLocalPosition(p);
    }
    if (node.contains("rotation")) {
        Quaternion q = t.localRotation();
        FieldCodec<Quaternion>::Read(node["rotation"], q, ctx, where / "rotation");
        t.SetLocalRotation(q);
    }
    if (node.contains("scale")) {
        Vector3 s = t.localScale();
        FieldCodec<Vector3>::Read(node["scale"], s, ctx, where / "scale");
        t.SetLocalScale(s);
    }
    if (node.contains("active")) {
        bool active = true;
        FieldCodec<bool>::Read(node["active"], active, ctx, where / "active");
        // On a prefab instance the copy's children already exist, and SetActive carries the change
        // down to them.
        object.SetActive(active);
    }
}

GameObject* SceneBuilder::BuildObject(const Json& node, GameObject* parent, LoadContext& ctx, const Location& where,
                                      int depth) {
    if (!node.is_object()) {
        ctx.Error(where, "expected an object");
        return nullptr;
    }
    // Bounds the recursion, counting through nested prefabs as well. The root is 1 and its
    // children 2, so an object at exactly kMaxObjectDepth is still built.
    if (depth > kMaxObjectDepth) {
        ctx.Error(where, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        return nullptr;
    }
    if (node.contains("prefab")) return BuildPrefabInstance(node, parent, ctx, where, depth);
    for (const auto& [key, value] : node.items()) {
        if (!kObjectKeys.count(key)) ctx.Error(where / key, "unknown key of an object");
    }
    std::string name = "GameObject";
    if (node.contains("name")) FieldCodec<std::string>::Read(node["name"], name, ctx, where / "name");
    // The parent or the scene owns the object from here on, so a fault further down needs no
    // cleanup in this function, and the results of the child builds can be ignored.
    GameObject* object = GameObject::Create(name, parent);
    // Done before the children are made, because Create copies the parent's activeInHierarchy_:
    // under a node with "active": false they start out inactive.
    ApplyPlacement(node, *object, ctx, where);
    if (node.contains("components")) {
        const Json& comps = node["components"];
        const Location compsAt = where / "components";
        if (!comps.is_array()) {
            ctx.Error(compsAt, "expected a list");
        } else {
            for (std::size_t i = 0; i < comps.size(); ++i) BuildComponent(comps[i], *object, ctx, compsAt / i);
        }
    }
    if (node.contains("children")) {
        const Json& kids = node["children"];
        const Location kidsAt = where / "children";
        if (!kids.is_array()) {
            ctx.Error(kidsAt, "expected a list");
        } else {
            for (std::size_t i = 0; i < kids.size(); ++i) BuildObject(kids[i], object, ctx, kidsAt / i, depth + 1);
        }
    }
    return object;
}

void SceneBuilder::BuildComponent(const Json& node, GameObject& owner, LoadContext& ctx, const Location& where) {
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
        ctx.Error(where, "a component is an object with a \"type\"");
        return;
    }
    const std::string typeName = node["type"].get<std::string>();
    const TypeInfo* info = ComponentRegistry::Instance().Find(typeName);
    if (!info) {
        ctx.Error(where / "type", "unknown component type \"" + typeName + "\"");
        return;
    }
    // Some registered types have no create function; they are known by name but cannot be made
    // from a scene file.
    if (!info->create) {
        ctx.Error(where / "type", "\"" + typeName + "\" cannot be placed on its own");
        return;
    }
    std::unique_ptr<Component> component = info->create();
    Component& c = *component;
    for (const auto& [key, value] : node.items()) {
        if (key == "type") continue;
        // Handled apart from the type's fields because it is a member of the component base that
        // the loop sets directly.
        if (key == "enabled") {
            FieldCodec<bool>::Read(value, c.enabled, ctx, where / "enabled");
            continue;
        }
        const FieldInfo* field = info->FindField(key);
        if (!field) {
            ctx.Error(where / key, "unknown field of " + typeName);
            continue;
        }
        field->read(c, value, ctx, where / key);
    }
    // Attached last, so the component is registered with its fields already read. Until then its
    // owner is not set, and a field's read function must not depend on it. A component with a
    // faulty field is attached all the same; the recorded error decides the fate of the whole
    // build.
    owner.Attach(std::move(component));
}

}  // namespace vekt
