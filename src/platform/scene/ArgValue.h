#pragma once

#include <string>
#include <variant>

#include "platform/core/Vector2.h"
#include "platform/scene/Ref.h"

namespace vekt {

class Component;

/// The argument a bound listener passes to a bindable method. A component is only ever a constant argument,
/// given in scene data as the path of its object.
enum class ArgKind { None, Int, Float, Bool, String, Vector2, Component };
using ArgValue = std::variant<std::monostate, int, float, bool, std::string, Vector2, Ref<Component>>;

template <class A>
constexpr ArgKind ArgKindOf();
template <> constexpr ArgKind ArgKindOf<int>() { return ArgKind::Int; }
template <> constexpr ArgKind ArgKindOf<float>() { return ArgKind::Float; }
template <> constexpr ArgKind ArgKindOf<bool>() { return ArgKind::Bool; }
template <> constexpr ArgKind ArgKindOf<std::string>() { return ArgKind::String; }
template <> constexpr ArgKind ArgKindOf<Vector2>() { return ArgKind::Vector2; }

const char* ArgKindName(ArgKind kind);

/// Reads the value a method of the given kind takes out of an argument; numbers convert between kinds.
template <class A>
A ArgAs(const ArgValue& v) {
    if constexpr (std::is_same_v<A, int> || std::is_same_v<A, float>) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<A>(*i);
        if (auto* f = std::get_if<float>(&v)) return static_cast<A>(*f);
        if (auto* b = std::get_if<bool>(&v)) return static_cast<A>(*b ? 1 : 0);
        return A{};
    } else if constexpr (std::is_same_v<A, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        if (auto* i = std::get_if<int>(&v)) return *i != 0;
        if (auto* f = std::get_if<float>(&v)) return *f != 0.0f;
        return false;
    } else {
        if (auto* a = std::get_if<A>(&v)) return *a;
        return A{};
    }
}

}  // namespace vekt
