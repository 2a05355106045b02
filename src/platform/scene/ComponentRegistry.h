#pragma once

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/scene/ArgValue.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Signal.h"
#include "platform/scene/Transform.h"

namespace vekt {

/// One setting a component type takes from scene data.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&, const Location&)> read;
};

/// One method that listeners bound with the scene may call.
struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const ArgValue&)> call;
    std::optional<ArgValue> defaultArg;  ///< Used when a binding gives no argument and the signal has none.
    std::type_index argType = typeid(void);  ///< The component type of an ArgKind::Component argument.
};

/// What the registry knows of one component type; fields and methods include those of its bases.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::type_index base = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  ///< Empty for abstract types.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(const std::string& field) const;
    const MethodInfo* FindMethod(const std::string& method) const;
    bool IsA(std::type_index other) const;
};

/// Every component type that scene data can name. Types add themselves from their own source files.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    void Add(TypeInfo info);
    const TypeInfo* Find(const std::string& name);
    const TypeInfo* Find(std::type_index type);
    /// The registered type of a live component (its most derived registered class).
    const TypeInfo* TypeOf(const Component& component);
    std::vector<std::string> Names();

private:
    void Resolve();
    std::map<std::string, TypeInfo> types_;
    std::map<std::type_index, std::string> byType_;
    bool resolved_ = false;
};

/// Declares the settings and bindable methods of component type T.
template <class T>
class ComponentType {
public:
    explicit ComponentType(TypeInfo& info) : info_(info) {}

    template <class B>
    ComponentType& Base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.base = typeid(B);
        return *this;
    }

    template <class C, class F>
    ComponentType& Field(const std::string& name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(FieldInfo{name, [member](Component& c, const Json& j, LoadContext& ctx,
                                                        const Location& where) {
                                             FieldCodec<F>::Read(j, static_cast<T&>(c).*member, ctx, where);
                                         }});
        return *this;
    }

    template <class C>
    ComponentType& Method(const std::string& name, void (C::*fn)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.methods.push_back(
            MethodInfo{name, ArgKind::None, [fn](Component& c, const ArgValue&) { (static_cast<T&>(c).*fn)(); }, {}});
        return *this;
    }

    template <class C, class A>
    ComponentType& Method(const std::string& name, void (C::*fn)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Arg = std::remove_cvref_t<A>;
        info_.methods.push_back(MethodInfo{name, ArgKindOf<Arg>(), [fn](Component& c, const ArgValue& v) {
                                               (static_cast<T&>(c).*fn)(ArgAs<Arg>(v));
                                           },
                                           {}});
        return *this;
    }

    /// A method that takes a component of type A; a binding names the object that has it (null for none).
    template <class C, class A>
        requires std::is_base_of_v<Component, A>
    ComponentType& Method(const std::string& name, void (C::*fn)(A*)) {
        static_assert(std::is_base_of_v<C, T>);
        // The binding checked the component's type when it resolved the object.
        auto call = [fn](Component& c, const ArgValue& v) {
            (static_cast<T&>(c).*fn)(static_cast<A*>(ArgAs<Ref<Component>>(v).Get()));
        };
        info_.methods.push_back(MethodInfo{name, ArgKind::Component, call, {}, typeid(A)});
        return *this;
    }

    /// A method with one argument that a binding may leave out, as the default argument of a C++ call.
    template <class C, class A>
    ComponentType& Method(const std::string& name, void (C::*fn)(A), std::remove_cvref_t<A> defaultArg) {
        Method(name, fn);
        info_.methods.back().defaultArg = ArgValue(defaultArg);
        return *this;
    }

    /// A bindable action that is not a plain method, such as a call with a default argument.
    template <class A = void>
    ComponentType& Action(const std::string& name, std::function<void(T&, const ArgValue&)> fn,
                          ArgKind kind = ArgKind::None) {
        info_.methods.push_back(
            MethodInfo{name, kind, [fn](Component& c, const ArgValue& v) { fn(static_cast<T&>(c), v); }, {}});
        return *this;
    }

private:
    TypeInfo& info_;
};

/// Adds T to the registry at static initialisation.
template <class T>
struct ComponentRegistrar {
    ComponentRegistrar(const char* name, void (*describe)(ComponentType<T>&)) {
        TypeInfo info;
        info.name = name;
        info.type = typeid(T);
        if constexpr (!std::is_abstract_v<T>) {
            info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
        ComponentType<T> type(info);
        describe(type);
        ComponentRegistry::Instance().Add(std::move(info));
    }
};

namespace codec_detail {
/// The component of the registered type (or a type derived from it) on an object.
Component* FindComponentByType(GameObject& object, const TypeInfo& wanted);
/// Name of a registered type for messages, or a readable fallback.
std::string TypeName(std::type_index type);
/// Queues the resolution of a scene-bound listener; each resolved call receives the signal's own argument.
void BindListener(const Json& binding, LoadContext& ctx, const Location& where, ArgKind signalArg,
                  std::function<void(std::function<void(const ArgValue&)>, std::shared_ptr<ObjectControl>)> add);
}  // namespace codec_detail

/// A reference is the path of an object; to a component, the object's component of that type. Null is none.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& out, LoadContext& ctx, const Location& where) {
        if (codec_detail::IsNull(j)) {
            out.Reset();
            return;
        }
        const std::string* text = codec_detail::TextOf(j);
        if (!text) return ctx.Error(where, "expected the path of an object");
        const std::string path = *text;
        Ref<T>* target = &out;
        ctx.Defer([target, path, &ctx, where = KeptLocation(where)] {
            GameObject* object = ctx.ResolvePath(path);
            if (!object) return ctx.Error(where, "no object at \"" + path + "\"");
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = Ref<T>(object);
            } else if constexpr (std::is_same_v<T, Transform>) {
                *target = Ref<T>(&object->transform());
            } else {
                T* component = object->GetComponent<T>();
                if (!component) {
                    return ctx.Error(where, "object \"" + path + "\" has no " + codec_detail::TypeName(typeid(T)));
                }
                *target = Ref<T>(component);
            }
        });
    }
};

template <class A>
ArgValue ToArgValue(const A& a) {
    if constexpr (std::is_same_v<A, double>) {
        return ArgValue{static_cast<float>(a)};
    } else {
        return ArgValue{a};
    }
}

/// Listeners bound with the scene: a list of {"target", "component", "method"} with an optional "arg".
template <class... Args>
struct FieldCodec<Signal<Args...>> {
    static void Read(const Json& j, Signal<Args...>& out, LoadContext& ctx, const Location& where) {
        if (!codec_detail::IsList(j)) return ctx.Error(where, "expected a list of listeners");
        ArgKind own = ArgKind::None;
        if constexpr (sizeof...(Args) == 1) {
            own = ArgKindOf<std::remove_cvref_t<Args>...>();
        }
        Signal<Args...>* signal = &out;
        for (std::size_t i = 0; i < codec_detail::ListSize(j); ++i) {
            codec_detail::BindListener(
                codec_detail::ListItem(j, i), ctx, where / i, own,
                [signal](std::function<void(const ArgValue&)> call, std::shared_ptr<ObjectControl> owner) {
                    signal->AddSceneListener(
                        [call](Args... args) {
                            if constexpr (sizeof...(Args) == 1) {
                                call(ToArgValue(args...));
                            } else {
                                call(ArgValue{});
                            }
                        },
                        std::move(owner));
                });
        }
    }
};

}  // namespace vekt

/// Registers a component type; the body describes it through `t`, a ComponentType<Type>&.
#define VEKT_COMPONENT(Type)                                                                            \
    static void VektDescribe##Type(::vekt::ComponentType<Type>& t);                                      \
    [[maybe_unused]] static const ::vekt::ComponentRegistrar<Type> vektRegistrar##Type{#Type,             \
                                                                                      &VektDescribe##Type}; \
    static void VektDescribe##Type([[maybe_unused]] ::vekt::ComponentType<Type>& t)
