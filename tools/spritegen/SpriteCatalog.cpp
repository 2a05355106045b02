/*
 * Gathers the entries of the art classes into one list, which SpriteFolder walks to draw, check
 * and document the pictures.
 */
#include "SpriteCatalog.h"

#include "ControlArt.h"
#include "DigitArt.h"
#include "EffectArt.h"
#include "IconArt.h"
#include "PanelArt.h"

namespace vekt::spritegen {

const std::vector<SpriteEntry>& SpriteCatalog::All() {
    // Built on the first call and shared by later ones.
    static const std::vector<SpriteEntry> entries = [] {
        std::vector<SpriteEntry> all;
        DigitArt::Append(all);
        ControlArt::Append(all);
        PanelArt::Append(all);
        IconArt::Append(all);
        EffectArt::Append(all);
        return all;
    }();
    return entries;
}

}  // namespace vekt::spritegen
