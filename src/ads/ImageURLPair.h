#pragma once

#include <memory>
#include <string>

#include "platform/scene/FieldCodec.h"
#include "platform/widgets/Sprite.h"

namespace vekt {

/// One picture of a full-screen house advertisement, in a portrait and an optional landscape version, with the
/// link its click opens (none when empty).
struct ImageURLPair {
    std::shared_ptr<const Sprite> spritePortrait;
    std::shared_ptr<const Sprite> spriteLandscape;  ///< May be absent: the portrait version serves then.
    std::string URL;
};

/// Written as {"spritePortrait": path, "spriteLandscape": path, "URL": text}, every key optional.
template <>
struct FieldCodec<ImageURLPair> {
    static void Read(const Json& j, ImageURLPair& out, LoadContext& ctx, const Location& where);
};

}  // namespace vekt
