/*
 * Keeps the table of component types that scene data can name, and turns the listener entries of a
 * scene into calls on live objects. The first lookup after an addition merges each registered
 * base's fields and methods into the types derived from it, so a search in one type also sees what
 * it inherits. Listener binding has two stages: names, method and constant argument are checked
 * while the entry is read, and object paths are resolved in a call queued on the load context. A
 * fault that stops a binding is reported to that context with its place.
 */
#include "platform/scene/ComponentRegistry.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

namespace vekt {

// The phrases complete messages such as "expected a whole number", so a component argument is
// described by what the scene holds for it.
const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "nothing";
        case ArgKind::Int: return "a whole number";
        case ArgKind::Float: return "a number";
        case ArgKind::Bool: return "true or false";
        case ArgKind::String: return "a text";
        case ArgKind::Vector2: return "a 2D vector";
        case ArgKind::Component: return "the path of an object";
    }
    return "?";
}

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    for (const auto& f : fields) {
        if (f.name == field) return &f;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
    // A derived type's own method of the same name wins over its base's.
    for (auto it = methods.rbegin(); it != methods.rend(); ++it) {
        if (it->name == method) return &*it;
    }
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(TypeInfo info) {
    assert(!types_.count(info.name) && "component type registered twice");
    byType_[info.type] = info.name;
    // The key is still intact here: std::move is a cast, and the contents move inside the
    // assignment, after info.name was read.
    types_[info.name] = std::move(info);
    // The new type may be the base of one already merged, so the next lookup has to merge again.
    resolved_ = false;
}

// TypeInfo addresses survive a merge, because map nodes do not move. Pointers from FindField and
// FindMethod may not, because the merge replaces the vectors they point into.
void ComponentRegistry::Resolve() {
    if (resolved_) return;
    resolved_ = true;
    // Bases' fields and methods come first; each type is merged after its base.
    std::set<std::string> done;
    // The recursion completes a base before its members are copied, whatever order the map gives.
    // If Button derives from Widget, Button comes first by name and merges Widget itself; the
    // later visit to Widget finds it in done.
    std::function<void(TypeInfo&)> merge = [&](TypeInfo& t) {
        if (done.count(t.name)) return;
        done.insert(t.name);
        if (t.base == typeid(void)) return;
        auto b = byType_.find(t.base);
        // With an unregistered base the type keeps its own members, and nothing further up the
        // chain is reached.
        if (b == byType_.end()) return;
        TypeInfo& base = types_[b->second];
        merge(base);
        std::vector<FieldInfo> fields = base.fields;
        for (auto& f : t.fields) {
            // A redeclared field replaces the inherited one: base fields a, b and own fields b, c
            // give a, own b, c.
            std::erase_if(fields, [&](const FieldInfo& x) { return x.name == f.name; });
            fields.push_back(f);
        }
        std::vector<MethodInfo> methods = base.methods;
        // Methods keep both entries, own ones last, which is why FindMethod searches from the
        // back: base Show and own Show, Hide give Show, Show, Hide, and the second Show is found.
        methods.insert(methods.end(), t.methods.begin(), t.methods.end());
        t.fields = std::move(fields);
        t.methods = std::move(methods);
    };
    for (auto& [name, t] : types_) merge(t);
}

const TypeInfo* ComponentRegistry::Find(const std::string& name) {
    Resolve();
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) {
    Resolve();
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : &types_[it->second];
}

// typeid on a polymorphic reference gives the object's own class, and the lookup is exact: an
// unregistered class gives null even if its base is registered.
const TypeInfo* ComponentRegistry::TypeOf(const Component& component) { return Find(typeid(component)); }

// Names do not depend on merging, so no Resolve is needed; the map yields them sorted.
std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, t] : types_) names.push_back(name);
    return names;
}

bool TypeInfo::IsA(std::type_index other) const {
    if (type == other) return true;
    const TypeInfo* at = this;
    while (at && at->base != typeid(void)) {
        // The base is compared before it is looked up, so an unregistered direct base still
        // matches; the walk ends after it.
        if (at->base == other) return true;
        at = ComponentRegistry::Instance().Find(at->base);
    }
    return false;
}

namespace codec_detail {

std::string TypeName(std::type_index type) {
    if (const TypeInfo* info = ComponentRegistry::Instance().Find(type)) return info->name;
    return type.name();
}

// Returns the first match in the object's component order. A component whose own class is
// unregistered is passed over.
Component* FindComponentByType(GameObject& object, const TypeInfo& wanted) {
    for (const auto& c : object.components()) {
        const TypeInfo* t = ComponentRegistry::Instance().TypeOf(*c);
        if (t && t->IsA(wanted.type)) return c.get();
    }
    return nullptr;
}

namespace {

// Checks the constant strictly by kind and writes out only on success: 2 is accepted for Float,
// but 2.0 is refused for Int.
bool ConstantArg(const Json& j, ArgKind kind, ArgValue& out) {
    switch (kind) {
        case ArgKind::Int:
            if (!j.is_number_integer()) return false;
            out = j.get<int>();
            return true;
        case ArgKind::Float:
            if (!j.is_number()) return false;
            out = j.get<float>();
            return true;
        case ArgKind::Bool:
            if (!j.is_boolean()) return false;
            out = j.get<bool>();
            return true;
        case ArgKind::String:
            if (!j.is_string()) return false;
            out = j.get<std::string>();
            return true;
        case ArgKind::Vector2:
            if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
            out = Vector2{j[0].get<float>(), j[1].get<float>()};
            return true;
        case ArgKind::Component:
            // The path resolves once every object is built; null stays an absent component.
            return j.is_string() || j.is_null();
        case ArgKind::None: return false;
    }
    return false;
}

// Tells whether a signal's own argument can feed a method: whole numbers, numbers and booleans
// stand in for each other, other kinds must be equal.
bool Convertible(ArgKind from, ArgKind to) {
    if (from == to) return true;
    const auto numeric = [](ArgKind k) { return k == ArgKind::Int || k == ArgKind::Float || k == ArgKind::Bool; };
    return numeric(from) && numeric(to);
}

}  // namespace

void BindListener(const Json& binding, LoadContext& ctx, const Location& where, ArgKind signalArg,
                  std::function<void(std::function<void(const ArgValue&)>, std::shared_ptr<ObjectControl>)> add) {
    static const std::set<std::string> keys = {"target", "component", "method", "arg"};
    if (!binding.is_object()) return ctx.Error(where, "a listener is an object");
    for (const auto& [key, value] : binding.items()) {
        // An unknown key is reported but does not stop the binding, unlike the faults below.
        if (!keys.count(key)) ctx.Error(where / key, "unknown key of a listener");
    }
    for (const char* key : {"target", "component", "method"}) {
        // The contains test has to come first, since operator[] on a const JSON object requires
        // the key to exist.
        if (!binding.contains(key) || !binding[key].is_string()) {
            return ctx.Error(where / key, std::string("expected a text \"") + key + "\"");
        }
    }
    const std::string target = binding["target"].get<std::string>();
    const std::string typeName = binding["component"].get<std::string>();
    const std::string methodName = binding["method"].get<std::string>();
    // Presence is kept apart from the value because an explicit null is a given argument: it means
    // no component for a method that takes one.
    const bool givenArg = binding.contains("arg");
    const Json arg = givenArg ? binding["arg"] : Json();

    // GameObject is handled before the registry is asked, with SetActive as its one bindable
    // method.
    if (typeName == "GameObject") {
        if (methodName != "SetActive") return ctx.Error(where / "method", "GameObject has only SetActive");
        ArgValue constant;
        const bool hasArg = givenArg;
        if (hasArg && !ConstantArg(arg, ArgKind::Bool, constant)) {
            return ctx.Error(where / "arg", "expected true or false");
        }
        // Without a constant the signal must carry exactly a Bool; the numeric conversions of
        // registered methods do not apply here.
        if (!hasArg && signalArg != ArgKind::Bool) return ctx.Error(where, "SetActive needs an \"arg\"");
        // ctx is captured by reference and must outlive the queued call; the other captures are
        // values, because binding and where belong to the caller.
        ctx.Defer([=, &ctx, at = KeptLocation(where / "target")] {
            GameObject* object = ctx.ResolvePath(target);
            if (!object) return ctx.Error(at, "no object at \"" + target + "\"");
            Ref<GameObject> ref(object);
            add(
                [ref, hasArg, constant](const ArgValue& own) {
                    // The Ref is asked at each call, so the listener does nothing once it yields
                    // null.
                    if (GameObject* o = ref.Get()) o->SetActive(ArgAs<bool>(hasArg ? constant : own));
                },
                object->Control());
        });
        return;
    }

    const TypeInfo* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) return ctx.Error(where / "component", "unknown component type \"" + typeName + "\"");
    const MethodInfo* method = type->FindMethod(methodName);
    if (!method) return ctx.Error(where / "method", typeName + " has no bindable method \"" + methodName + "\"");
    ArgValue constant;
    // From here hasArg means that a stored value is used in place of the signal's. A constant
    // comes first, then a convertible signal argument, then the method's default: a Float signal
    // feeds an Int method even if that has a default.
    bool hasArg = givenArg;
    if (hasArg) {
        if (method->arg == ArgKind::None) return ctx.Error(where / "arg", methodName + " takes no argument");
        if (!ConstantArg(arg, method->arg, constant)) {
            return ctx.Error(where / "arg", std::string("expected ") + ArgKindName(method->arg));
        }
    } else if (method->arg != ArgKind::None && !Convertible(signalArg, method->arg)) {
        // A method with a default argument may be bound without one, as a call without it would be written.
        if (!method->defaultArg) return ctx.Error(where, methodName + " needs an \"arg\": " + ArgKindName(method->arg));
        constant = *method->defaultArg;
        hasArg = true;
    }
    // These are copied out because method points into a vector that a later merge may replace;
    // type may be kept as a pointer.
    auto call = method->call;
    const ArgKind kind = method->arg;
    const std::type_index argType = method->argType;
    ctx.Defer([=, &ctx, at = KeptLocation(where / "target"), argAt = KeptLocation(where / "arg")] {
        GameObject* object = ctx.ResolvePath(target);
        if (!object) return ctx.Error(at, "no object at \"" + target + "\"");
        Component* component = FindComponentByType(*object, *type);
        if (!component) return ctx.Error(at, "object \"" + target + "\" has no " + typeName);
        // For a component argument, constant is still empty here, since ConstantArg just checks
        // the path. A null argument leaves bound that way.
        ArgValue bound = constant;
        if (kind == ArgKind::Component && arg.is_string()) {
            const std::string path = arg.get<std::string>();
            GameObject* argObject = ctx.ResolvePath(path);
            if (!argObject) return ctx.Error(argAt, "no object at \"" + path + "\"");
            // If the argument's class is not registered, wanted is null and the error below
            // reports the component as absent.
            const TypeInfo* wanted = ComponentRegistry::Instance().Find(argType);
            Component* argComponent = wanted ? FindComponentByType(*argObject, *wanted) : nullptr;
            if (!argComponent) {
                return ctx.Error(argAt, "object \"" + path + "\" has no " + TypeName(argType));
            }
            bound = Ref<Component>(argComponent);
        }
        Ref<Component> ref(component);
        add(
            [ref, call, hasArg, bound](const ArgValue& own) {
                if (Component* c = ref.Get()) call(*c, hasArg ? bound : own);
            },
            component->Control());
    });
}

}  // namespace codec_detail

}  // namespace vekt
