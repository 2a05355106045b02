#pragma once

#include <filesystem>

#include "Canvas.h"

namespace vekt::spritegen {

/// The game's desktop icon: a ball dropping into an open container on a navy tile, drawn at any size.
class AppIcon {
  public:
    /// The sizes a desktop's icon theme looks for, the last one large enough for software centres.
    static constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

    static Canvas Draw(int size);
    /// Writes one PNG per size as FOLDER/NxN/apps/vekt.png, the hicolor theme's layout; false on a failed write.
    static bool WriteTheme(const std::filesystem::path& folder);
};

}  // namespace vekt::spritegen
