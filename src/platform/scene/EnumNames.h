#pragma once

#include <array>
#include <string_view>

namespace vekt {

/// Lets scene files name enumeration values; specialise with VEKT_ENUM_NAMES beside the enumeration.
template <class E>
struct EnumNames {
    static constexpr bool kDefined = false;
};

}  // namespace vekt

/// Names the values 0, 1, 2... of an enumeration, in order. Use inside namespace vekt.
#define VEKT_ENUM_NAMES(E, ...)                                                           \
    template <>                                                                           \
    struct EnumNames<E> {                                                                 \
        static constexpr bool kDefined = true;                                            \
        static constexpr std::string_view kNames[] = {__VA_ARGS__};                       \
    }
