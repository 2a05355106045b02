/*
 * Fills a picture record from JSON by giving ReadRecord one reader for each key, each writing a
 * single member.
 */
#include "ads/ImageURLPair.h"

#include "ads/RecordFields.h"

namespace vekt {

void FieldCodec<ImageURLPair>::Read(const Json& j, ImageURLPair& out, LoadContext& ctx, const Location& where) {
    using SpriteCodec = FieldCodec<std::shared_ptr<const Sprite>>;
    // Reading starts from a copy of out, so an omitted key, such as a missing landscape picture,
    // leaves that member as it was.
    ReadRecord<ImageURLPair>(
        j, out, ctx, where,
        {{"spritePortrait", [&ctx](const Json& v, ImageURLPair& r, const Location& w) {
              SpriteCodec::Read(v, r.spritePortrait, ctx, w);
          }},
         {"spriteLandscape", [&ctx](const Json& v, ImageURLPair& r, const Location& w) {
              SpriteCodec::Read(v, r.spriteLandscape, ctx, w);
          }},
         {"URL", [&ctx](const Json& v, ImageURLPair& r, const Location& w) {
              FieldCodec<std::string>::Read(v, r.URL, ctx, w);
          }}});
}

}  // namespace vekt
