/*
 * Reads one kind of drop item from a JSON object by handing each known key's value to the codec
 * for its field's type, with the key added to the location used in errors.
 */
#include "playfield/DropItemConfigSet.h"

#include <nlohmann/json.hpp>

#include "platform/render/Material.h"

namespace vekt {

void FieldCodec<DropItemConfigSet>::Read(const Json& j, DropItemConfigSet& out, LoadContext& ctx,
                                         const Location& where) {
    if (!j.is_object()) return ctx.Error(where, "expected an object");
    // A key left out keeps what out already holds, such as 2.38 for the density of a fresh set.
    for (const auto& [key, value] : j.items()) {
        const Location at = where / key;
        if (key == "template") {
            FieldCodec<Prefab>::Read(value, out.itemTemplate, ctx, at);
        } else if (key == "materialList") {
            FieldCodec<std::vector<std::shared_ptr<const Material>>>::Read(value, out.materialList, ctx, at);
        } else if (key == "density") {
            FieldCodec<float>::Read(value, out.density, ctx, at);
        } else if (key == "scaleRange") {
            FieldCodec<MinMax>::Read(value, out.scaleRange, ctx, at);
        } else {
            // Reported without leaving the loop, so later keys are still read.
            ctx.Error(at, "unknown key of a drop item kind");
        }
    }
}

}  // namespace vekt
