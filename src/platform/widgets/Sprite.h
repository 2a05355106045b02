#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace vekt {

/// A picture for widgets, decoded from a PNG below the asset folder ("sprites/menu/yes.png").
class Sprite {
public:
    std::string name;                   ///< The path it was loaded from.
    int width = 0;                      ///< Pixels.
    int height = 0;                     ///< Pixels.
    std::vector<unsigned char> pixels;  ///< RGBA, 8 bits a channel, top row first.

    /// Loads (once, then cached) a sprite by its path below the asset folder; nullptr, with one line on stderr
    /// (or the fault in *error when given), for a missing or damaged file.
    static std::shared_ptr<const Sprite> Load(const std::string& assetPath, std::string* error = nullptr);
};

/// A sprite is named by its path below the asset folder; null is none.
template <>
struct FieldCodec<std::shared_ptr<const Sprite>> {
    static void Read(const Json& j, std::shared_ptr<const Sprite>& out, LoadContext& ctx, const Location& where);
};

}  // namespace vekt
