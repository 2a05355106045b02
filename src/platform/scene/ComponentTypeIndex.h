#pragma once

#include <typeinfo>

namespace vekt {

class Component;

/// A small number for each component class, given on first use. Comparing two costs one integer compare,
/// where comparing std::type_info objects compares their names, and lookups by type run every frame.
class ComponentTypeIndex {
public:
    static int Of(const std::type_info& type);
    template <class T>
    static int Of() {
        static const int index = Of(typeid(T));
        return index;
    }
    /// The number of the component's own class.
    static int OfComponent(const Component& component);
};

}  // namespace vekt
