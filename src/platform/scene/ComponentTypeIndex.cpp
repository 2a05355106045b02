/*
 * Gives each component class a small integer on first request and the same one afterwards.
 */
#include "platform/scene/ComponentTypeIndex.h"

#include <typeindex>
#include <unordered_map>

#include "platform/scene/Component.h"

namespace vekt {

int ComponentTypeIndex::Of(const std::type_info& type) {
    static std::unordered_map<std::type_index, int> indices;
    // The size is taken before the insertion, so the first class gets 0 and the second 1.
    const auto [it, added] = indices.try_emplace(type, static_cast<int>(indices.size()));
    return it->second;
}

int ComponentTypeIndex::OfComponent(const Component& component) { return component.TypeIndex(); }

}  // namespace vekt
