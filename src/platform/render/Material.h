#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/scene/FieldCodec.h"

namespace vekt {

/// Surface look of a mesh, read from an asset file {"color":[r,g,b,a],"roughness":0.4,"texture":"textures/x.png"}.
/// Colours are as the screen shows them (sRGB); lighting works on them in linear light.
class Material {
public:
    std::string name;                ///< The file name without its extension.
    Color color{1, 1, 1, 1};         ///< Multiplies the texture, if there is one.
    float roughness = 0.5f;          ///< 0 is mirror-like, 1 is chalk.
    float metallic = 0.0f;
    std::string texture;             ///< PNG path below the asset folder; empty for none.
    Color emission{0, 0, 0, 1};      ///< Light of its own, added after lighting.
    bool tiled = false;              ///< Laid with tiles in world space ("pattern": "tiles").
    float tileSize = 1.0f;           ///< A tile's side in metres ("tileSize").

    /// Loads (once, then cached) a material by its path below the asset folder; nullptr, with one line on stderr
    /// (or the fault in *error when given), for a missing or damaged file.
    static std::shared_ptr<const Material> Load(const std::string& assetPath, std::string* error = nullptr);
};

/// A material is named by its path below the asset folder; null is none.
template <>
struct FieldCodec<std::shared_ptr<const Material>> {
    static void Read(const Json& j, std::shared_ptr<const Material>& out, LoadContext& ctx, const Location& where);
};

}  // namespace vekt
