#pragma once

#include <memory>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/Prefab.h"
#include "playfield/MinMax.h"

namespace vekt {

class Material;

/// One kind of item a dropper can release. Scene data names the keys "template", "materialList",
/// "density" and "scaleRange"; the template is the path of an item prefab whose root carries a DropItem.
struct DropItemConfigSet {
    Prefab itemTemplate;                                       ///< The item to copy.
    std::vector<std::shared_ptr<const Material>> materialList; ///< Empty: the template's own material.
    float density = 2.38f;
    MinMax scaleRange{1.0f, 3.0f};                             ///< Uniform scale of a released item.

    const Prefab& Template() const { return itemTemplate; }
    const std::vector<std::shared_ptr<const Material>>& MaterialList() const { return materialList; }
    MinMax ScaleRange() const { return scaleRange; }
    float Density() const { return density; }
};

template <>
struct FieldCodec<DropItemConfigSet> {
    static void Read(const Json& j, DropItemConfigSet& out, LoadContext& ctx, const Location& where);
};

}  // namespace vekt
